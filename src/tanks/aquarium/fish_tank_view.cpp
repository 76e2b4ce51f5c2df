/*
 * Puts the aquarium's scene together in code and fills in the fields that FishTankPlayArea expects
 * from its scene. BuildFishTank runs the helpers in turn: walls and camera, then an object for
 * each tank of the art, and last the entrance path, the food and the bubble gusts. Tanks and the
 * parts of decorations start inactive, to be switched on later. The clips built here run after the
 * helpers have returned, so what they capture by reference must belong to the scene.
 */
#include "engine/animation/animator.h"
#include "engine/draw/particle_system.h"
#include "engine/resources/localisation.h"
#include "engine/space/mesh_renderer.h"
#include "engine/space/physics.h"
#include "engine/space/water_ripple.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/aquarium/water_effects.h"
#include "tanks/art/aquarium_art.h"
#include "tanks/art/scenery/particles.h"
#include "tanks/art/scenery/stage.h"
#include "ui/theme/palette.h"

namespace quenzel {
namespace {

constexpr float RevealSeconds = 5;
/// How far toward the viewer, and to either side, a new fish swims its lap.
constexpr Vec2 RevealLap{30, 62};

constexpr int FeedTiers = 5;
// The five tiers drop 14, 28, 42, 56 and 70 flakes; a single fish gets 14.
constexpr int FewestFlakes = 14, FlakesPerTier = 14;
constexpr float GustInterval = 27;

/// Marks a volume without being in the way of any ray.
BoxCollider& AddVolume(SceneObject& parent, std::string name, Bounds volume) {
    auto& marker = parent.AddChild(std::move(name)).Add<BoxCollider>(volume);
    // Being disabled does not matter to the play area, which reads just the place and size of the
    // box.
    marker.SetEnabled(false);
    return marker;
}

void BuildCamera(FishTankPlayArea& area) {
    SceneObject& rig = area.Object().AddChild("CameraRig");
    rig.offset = stage::Eye;
    area.cam = rig.Add<CameraController>();
    area.cam->playArea = area;
    area.cam->cam = rig.AddChild("Camera").Add<Camera>();
    area.cam->cam->fieldOfView = stage::FieldOfView;
    area.waterRipple = area.cam->cam->Object().Add<WaterRipple>();
}

SceneObject& BuildProp(SceneObject& parent, const Prop& prop, const PropMaterials& materials) {
    const PropDesign& design = prop.design;
    SceneObject& object = parent.AddChild(design.model);
    object.offset = design.position;
    object.Add<MeshRenderer>(prop.mesh, materials.body).margin = design.size * stage::MaxSway;
    if (prop.shadow) object.Add<MeshRenderer>(prop.shadow, materials.shadow);
    if (design.solid) object.Add<BoxCollider>(design.Obstacle(), DecoLayer);
    if (const auto style = AmbientParticles(design)) {
        SceneObject& source = object.AddChild("Effect");
        source.offset.y = design.size * design.effectHeight;
        source.Add<ParticleSystem>(*style);
    }
    return object;
}

Decoration& BuildDecoration(SceneObject& parent, const DecorationModel& model) {
    auto& deco = parent.AddChild(model.id).Add<Decoration>();
    deco.Name = Tr("Deco" + model.id);
    deco.Image = "decorations/" + model.id;
    deco.CamXPos = model.focus;
    // Parts and particles have a root each, so that either can be switched on without the other.
    deco.DecoObject = deco.Object().AddChild("Parts").SetActive(false);
    deco.ParticleRoot = deco.Object().AddChild("Particles").SetActive(false);

    const PropMaterials materials;
    for (const Prop& prop : model.parts) {
        BuildProp(*deco.DecoObject, prop, materials);
        SceneObject& effect = deco.ParticleRoot->AddChild("Growth");
        effect.offset = prop.design.position;
        for (const ParticleStyle& style : GrowthParticles(prop.design.size)) effect.Add<ParticleSystem>(style);
    }
    return deco;
}

void BuildTank(FishTankPlayArea& area, const TankModel& model) {
    // ShowTank activates the selected one, and until then none is in view.
    auto& tank = area.Object().AddChild(model.id).SetActive(false).Add<SingleFishTank>();
    model.water.ApplyTo(tank.water);
    SceneObject& background = tank.Object().AddChild("Background");
    tank.BG = background;
    for (const auto& [mesh, material] : model.Surroundings()) {
        area.TimeOffsetMeshRenderers.emplace_back(background.Add<MeshRenderer>(mesh, material));
    }
    const PropMaterials materials;
    for (const Prop& prop : model.scenery) BuildProp(background, prop, materials);
    for (const auto& [place, style] : DriftingParticles(model.water)) {
        SceneObject& drift = background.AddChild("Drift");
        drift.offset = place;
        drift.Add<ParticleSystem>(style);
    }
    for (const auto& decoration : model.decorations)
        tank.Decorations.emplace_back(BuildDecoration(tank.Object(), decoration));
    // The order matters: Init and ShowTank find a tank by its place in this list.
    area.Tanks.emplace_back(tank);
}

/// Off to the right, round past the viewer, and away into the tank, gathering speed and easing off.
void BuildRevealPath(FishTankPlayArea& area) {
    SceneObject& dummy = area.Object().AddChild("RevealPath");
    const auto pose = [&dummy](float time) {
        constexpr float Turns = 0.92f, Rise = 9, Onward = 14;
        const float share = time / RevealSeconds;
        // Blends 55% easing with 45% steady motion, so the fish is already moving when it sets off
        // and still is at the end. After a quarter of the time it is about 0.2 along.
        const float progress = Lerp(glm::smoothstep(0.0f, 1.0f, share), share, 0.45f);
        const float angle = progress * Turns * 2 * Pi;
        // All zero at the start, as AnimateFishReveal adds this to where the fish stood. Halfway,
        // the fish is about 7 to the right and 119 nearer the viewer; it ends about 14 to the left
        // and 6 farther in than it began.
        dummy.offset = {RevealLap.x * std::sin(angle), Rise * std::sin(angle) * progress,
                        RevealLap.y * (std::cos(angle) - 1) + Onward * progress * progress};
    };
    area.fishAnimationDummyObj = dummy;
    area.fishRevealAnim = Clip(RevealSeconds).Drive({dummy, pose});
}

void BuildFood(FishTankPlayArea& area) {
    SceneObject& food = area.Object().AddChild("Food");
    food.offset = stage::SwimVolume.center;
    // As a child of the food it moves along when RepositionFoodParticles shifts that to the
    // camera.
    area.singleFeedPosition = food.AddChild("SingleFeed");
    auto& flakes = food.Add<ParticleSystem>(FoodParticles());

    auto& animator = food.Add<Animator>();
    animator.AddState("Rest");
    const auto addFeed = [&](const std::string& trigger, int count) {
        // The count is copied, since the parameter is gone by the time that the clip drops the
        // flakes.
        const Action drop(flakes, [&flakes, count] { flakes.Emit(count, {0, FoodDrop, 0}); });
        animator.AddState(trigger, Clip().Event(0, drop)).On(trigger).Then("Rest");
    };
    for (int tier = 0; tier < FeedTiers; ++tier)
        addFeed(fmt::format("Feed{}", tier), FewestFlakes + tier * FlakesPerTier);
    addFeed("SingleFeed", FewestFlakes);
    area.feedParticlesAnimator = animator;
}

/// Now and then a gust of bubbles rises through the view.
void BuildBubbleGusts(FishTankPlayArea& area) {
    SceneObject& object = area.Object().AddChild("Gusts");
    auto& bubbles = object.Add<ParticleSystem>(GustParticles());
    auto& emitter = object.Add<BubbleEmitter>();
    const auto release = [&area, &bubbles, side = 1.0f]() mutable {
        constexpr float OffCenter = 48;
        // The side flips before use, so the first gust rises 48 to the left of the camera and the
        // next to the right. The camera's place is read anew for each.
        bubbles.Object().offset.x = area.cam->X() + OffCenter * (side = -side);
        bubbles.Play();
    };
    // Both events come 26 seconds into a loop of 27, so the first gust takes 26 seconds and the
    // others follow 27 apart.
    Clip gust = Clip(GustInterval).Event(GustInterval - 1, {bubbles, release});
    gust.Event(GustInterval - 1, {emitter, &BubbleEmitter::PlayBubbleEmissionSound});
    object.Add<Animator>().AddState("Gust", std::move(gust)).Loop();
}

}  // namespace

FishTankPlayArea& BuildFishTank(SceneObject& root, std::shared_ptr<AquariumArt> art) {
    auto& area = root.AddChild("FishTank").Add<FishTankPlayArea>();
    // The argument is empty after this move, so the loop below has to go through area.art.
    area.art = std::move(art);
    area.tankBoundsVisualizer = area.Object().AddChild("Walls").Add<BoxCollider>(stage::SwimVolume, WallLayer);
    area.cameraBoundsVisualizer = AddVolume(area.Object(), "CameraBounds", stage::CameraVolume);
    BuildCamera(area);
    for (const TankModel& model : area.art->Tanks()) BuildTank(area, model);
    BuildRevealPath(area);
    BuildFood(area);
    BuildBubbleGusts(area);
    AddCanvas(area.Object(), "Water", theme::Layer::Water).Add<RippleTouchComponent>();
    return area;
}

}  // namespace quenzel
