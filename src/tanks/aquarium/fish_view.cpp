#include "tanks/aquarium/fish_view.h"

#include "engine/animation/animator.h"
#include "engine/space/physics.h"
#include "state/design/fish_config.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/art/aquarium_art.h"

namespace quenzel {
namespace {

/// One stroke of the tail, with the animation at full speed.
constexpr float StrokeSeconds = 0.45f;
/// Big fish beat more slowly than one of this size.
constexpr float UsualSize = 30;
/// Even a needle of a fish can be tapped.
constexpr float MinTapReach = 9;

}  // namespace

void FishRenderer::AddTo(Shot& shot, const Mat4& world) const {
    model->AddTo(shot, {world, phase});
}

FishAI& BuildFish(SceneObject& parent, AquariumArt& art, const FishConfig& species) {
    const std::shared_ptr<FishModel> model = art.ModelOrSubstitute(species.Template);
    const FishDesign& design = model->Design();
    SceneObject& object = parent.AddChild(species.Id);
    auto& renderer = object.Add<FishRenderer>(model);

    auto& agent = object.Add<FishAI>();
    agent.goalSteeringScale = design.GoalSteering;
    agent.wallSteeringScale = design.WallSteering;
    const Bounds& box = model->Box();
    agent.boxCollider = object.Add<BoxCollider>(Bounds{box.center, glm::max(box.extents, MinTapReach)}, FishLayer);

    const float seconds = StrokeSeconds * design.Size / UsualSize;
    const Curve stroke{{0, 0}, {seconds, 2 * Pi, Ease::Linear}};
    agent.animator = object.Add<Animator>();
    agent.animator->AddState("Swim", Clip(seconds).Track(renderer, renderer.phase, stroke)).Loop().OffsetFrom("Phase");
    return agent;
}

}  // namespace quenzel
