/*
 * Keeps at most one agent for each fish record and puts the selected scenery on show. Start reads
 * the volumes, connects to the player's state and shows tank and fish, or loads the master scene
 * when there is no UI root. The list of agents, the map from records and the coordinator's own
 * list refer to the same fish, and AddFish and Dismiss keep them in step. A gained fish waits
 * until FishWasAdded gives it an entrance, or Update brings it in without one.
 */
#include "tanks/aquarium/fish_tank_play_area.h"

#include <set>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "engine/scene/world.h"
#include "engine/space/mesh_renderer.h"
#include "engine/space/physics.h"
#include "engine/space/water_ripple.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_view.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr int FishStartingInView = 3;
/// Fish start no nearer than this to the floor and to the surface.
constexpr float FloorClearance = 10, SurfaceClearance = 20;
constexpr float ReturnSeconds = 7;
/// From a new fish's arrival to the cutscene's close.
constexpr float RevealCutsceneSeconds = 0.5f;
/// Longer than any gap between the overlays that lead up to a reveal.
constexpr float RevealPatience = 1.5f;

/// Mostly sideways.
Vec3 RandomStartDirection() {
    const auto draw = [](float least, float most) {
        const float magnitude = RandomFloat(least, most);
        return RandomInt(0, 2) == 1 ? -magnitude : magnitude;
    };
    return Normalized(Vec3{draw(0.6f, 1), draw(0, 0.2f), draw(0, 0.6f)});
}

Bounds VolumeOf(const BoxCollider& marker) {
    // The collider's centre is relative to its object. Rotation and scale are not applied, so a
    // marker has to be placed without either.
    return {marker.Object().WorldPosition() + marker.box.center, marker.box.extents};
}

}  // namespace

FishTankPlayArea* FishTankPlayArea::Kept() {
    return UIManager::Instance ? dynamic_cast<FishTankPlayArea*>(UIManager::Instance->activeFishTank.Get()) : nullptr;
}

void FishTankPlayArea::Start() {
    for (int i = 0; i < Count(Tanks); ++i) Tanks[i]->Init(i);
    // Without the UI root nothing below can work, so another scene takes over.
    if (!UIManager::Instance) return World::Get().LoadScene(MasterScene);

    // ShowFish draws starting places from these bounds, so they have to be set before it.
    tankBB = VolumeOf(*tankBoundsVisualizer);
    camBoundsBB = cameraBoundsVisualizer ? VolumeOf(*cameraBoundsVisualizer) : tankBB;
    UserState::Instance->tank.Connect(*this);
    UIManager::Instance->FishTankLoaded(*this);
    ShowTank();
    ShowFish();
}

// A fish whose reveal was cut short joins the others without one.
void FishTankPlayArea::Update() {
    if (awaitingReveal.empty()) return;
    // An open overlay sets the wait back to zero, so the patience has to pass without a break.
    revealOverdue = UIManager::Instance->IsShowingOverlay() ? 0 : revealOverdue + FrameTime();
    if (revealOverdue < RevealPatience) return;
    // AddFish erases the record from awaitingReveal, so the loop needs a copy. It does so even for
    // an unknown species, so such a record is not tried again.
    for (const FishPtr& record : std::vector(awaitingReveal)) AddFish(record, false);
}

void FishTankPlayArea::SetTimeOffset(float timeOffset) {
    waterRipple->SetTimeOffset(timeOffset);
    for (const auto& renderer : TimeOffsetMeshRenderers) renderer->material->SetFloat("_TimeOfSceneLoad", timeOffset);
}

void FishTankPlayArea::ShowTank() {
    ShowTank(UserState::Instance->UserTanksState.SelectedTank);
}

void FishTankPlayArea::ShowTank(int index) {
    // A design with more tanks than there is scenery for shows the last scenery in the rest.
    SingleFishTank& selected = *Tanks[std::min(index, Count(Tanks) - 1)];
    for (const Ref<SingleFishTank>& tank : Tanks) tank->Object().SetActive(tank == &selected);
    selected.EnableDecorations();
    currentBG = selected.BG;
    cam->cam->values = selected.water;
}

void FishTankPlayArea::ShowFish() {
    ClearFish();
    cam->InitBounds();
    const FishList& records = UserState::Instance->UserTanksState.Fish;
    const bool isCrowd = Count(records) > FishStartingInView;
    // A repeated draw does not grow the set, so drawing goes on until three different fish are
    // picked. It can end because a crowd has at least four.
    std::set<int> inView;
    while (isCrowd && Count(inView) < FishStartingInView) inView.insert(RandomInt(0, Count(records)));
    for (int i = 0; i < Count(records); ++i) AddFish(records[i], !isCrowd || inView.contains(i));
}

// Dismiss takes the agent out of allFish, which is what ends the loop.
void FishTankPlayArea::ClearFish() {
    while (!allFish.empty()) Dismiss(*allFish.back());
    TooltipLayer::Get().DestroyAllTooltips();
}

void FishTankPlayArea::AddFish(const FishPtr& record, bool forceOnscreen) {
    const Vec3 position = forceOnscreen ? GetRandomOnscreenPos() : GetRandomSpawnPos();
    AddFish(record, position, RandomStartDirection(), false);
}

void FishTankPlayArea::AddFish(const FishPtr& record, Vec3 position, Vec3 direction, bool playReveal) {
    std::erase(awaitingReveal, record);
    // A record keeps a single agent: an earlier one goes first, also when the species then turns
    // out to be unknown and nothing replaces it.
    if (AgentOf(record)) FishWasRemoved(record);
    const FishConfig* species = DesignInformation::Instance->FishConfigForId(record->FishId);
    if (!species) return;

    FishAI& agent = BuildFish(Object(), *art, *species);
    agent.SetPosition(position);
    agent.Object().Wake();
    agent.Init(*this, record, direction, playReveal);
    allFish.emplace_back(agent);
    coordinator.FishAdded(agent);
    FishMap[record] = agent;
}

void FishTankPlayArea::FishAwaitsReveal(const FishPtr& record) {
    awaitingReveal.push_back(record);
    // Gives all that wait the full time again, not just the newest.
    revealOverdue = 0;
}

void FishTankPlayArea::FishWasAdded(const FishPtr& record) {
    // Without a record or a known species there is no entrance, but the cutscene still closes.
    if (const FishConfig* species = record ? DesignInformation::Instance->FishConfigForId(record->FishId) : nullptr) {
        const Vec3 eye = cam->cam->Object().WorldPosition();
        AddFish(record, {eye.x, eye.y + 0.5f, tankBB.Min().z + species->RevealCameraDist}, {1, 0, 0}, true);
    }
    RunAfter(RevealCutsceneSeconds, [] { UXState::Instance->CutsceneTrigger = "Close"; });
}

void FishTankPlayArea::FishWasRemoved(const FishPtr& record) {
    // Otherwise Update would bring a removed fish back.
    std::erase(awaitingReveal, record);
    if (FishAI* agent = AgentOf(record)) Dismiss(*agent);
    for (const Ref<FishAI>& other : allFish) other->ResetNeighbourTimer();
}

void FishTankPlayArea::Dismiss(FishAI& agent) {
    agent.Object().SetActive(false).Destroy();
    coordinator.FishRemoved(agent);
    std::erase(allFish, &agent);
    FishMap.erase(agent.fishObject);
    TooltipLayer::Get().RemoveActiveFishTooltip(agent);
}

FishAI* FishTankPlayArea::AgentOf(const FishPtr& record) const {
    const auto entry = FishMap.find(record);
    return entry == FishMap.end() ? nullptr : entry->second.Get();
}

void FishTankPlayArea::FeedAllFish() {
    RepositionFoodParticles();
    coordinator.OnFeedFish();
}

void FishTankPlayArea::FeedSingleFish(FishAI& agent) {
    // Comes first, as singleFeedPosition hangs below the object that this moves to the camera's x.
    RepositionFoodParticles();
    coordinator.FeedIndividualFish(agent, singleFeedPosition->WorldPosition() - Vec3(3, 10, 0));
    feedParticlesAnimator->SetTrigger("SingleFeed");
}

void FishTankPlayArea::RepositionFoodParticles() {
    feedParticlesAnimator->Object().offset.x = cam->X();
}

Vec3 FishTankPlayArea::GetRandomSpawnPos() const {
    const Vec3 min = tankBB.Min(), max = tankBB.Max();
    return Vec3{RandomFloat(min.x, max.x), RandomFloat(min.y + FloorClearance, max.y - SurfaceClearance),
                RandomFloat(min.z, max.z)};
}

Vec3 FishTankPlayArea::GetRandomOnscreenPos() const {
    // The depth is measured from the camera: with the tank's front 40 away and 100 units from
    // front to back, it lies between 60 and 130.
    const float front = tankBB.Min().z - cam->Object().WorldPosition().z;
    return cam->cam->ViewportToWorld(
        Vec3{RandomFloat(0.1f, 0.9f), RandomFloat(0.2f, 0.8f), front + RandomFloat(0.2f, 0.9f) * tankBB.Size().z});
}

bool FishTankPlayArea::IsPointOnTankYPlane(Vec3 point) const {
    return std::abs(point.y - tankBB.Max().y) < 1 || std::abs(point.y - tankBB.Min().y) < 1;
}

bool FishTankPlayArea::RepositionIfOutOfBounds(FishAI& agent) const {
    if (IsInsideTank(agent.Position())) return false;
    // Only the goal changes. The fish is not moved, and each call while it is outside sets the
    // goal afresh.
    agent.SetGoal(tankBB.center, ReturnSeconds);
    return true;
}

}  // namespace quenzel
