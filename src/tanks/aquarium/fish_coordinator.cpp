/*
 * Chooses goals and speeds for fish where the camera or the other fish matter. PickNewGoal serves
 * ordinary swimming: PickPace sets the speed, then the first goal whose condition holds is taken.
 * Feeding and upgrades go round that, switching the fish's state and setting its speed and goal
 * directly, while an entrance places the fish on a sampled path. The list of fish refers to agents
 * that FishTankPlayArea builds and destroys, so FishRemoved has to be called whenever one is
 * dismissed.
 */
#include "tanks/aquarium/fish_coordinator.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "state/tanks/fish.h"
#include "tanks/aquarium/fish_tank_play_area.h"

namespace quenzel {
namespace {

/// In shares of the screen beyond its edges.
constexpr float OnScreenMargin = 0.1f;
constexpr float FeedLineMargin = 0.2f, FeedLineLength = 0.5f;
constexpr float UpgradeEntryMargin = 0.3f;

// How long a goal lasts, in seconds.
constexpr float CruiseTime = 3.5f, DawdleTime = 6, DartTime = 1, CallInTime = 0.5f, WanderTime = 6, RushTime = 5;
constexpr float CallInSpeed = 25;
constexpr float UpgradeSpeed = 50;

/// A tank with fewer fish than the first keeps at least the second number of them in view.
constexpr int SparseTank = 7, WantedInView = 2;

/// Fish with a reward keep this far from the floor and the surface.
constexpr float RewardMargin = 20;
constexpr float RewardCrowding = 10, RewardSearchRange = 45;

constexpr float WanderClimb = 15;
/// A wander goal is at least this many seconds away.
constexpr float WanderSeconds = 5;
constexpr int MaxWanderDraws = 32;

/// A new fish hangs still for so long before its entrance.
constexpr float RevealPause = 1.5f;
constexpr float RevealFastAnim = 1.2f, RevealSlowAnim = 0.4f;

}  // namespace

// For a y of 50 within 20 to 100 and others going to 48 and 80, the nearest is 2 away, so y is
// crowded. There are 32 units between the two, 28 below 48 and 15 above 80 (up to 95, where the
// search range ends), so the answer is 64, the middle of the 32.
float SpacedRewardHeight(float y, std::vector<RewardHeight> others, float lowest, float highest) {
    const auto gapTo = [y](const RewardHeight& other) { return std::abs(other.goal - y); };
    std::erase_if(others, [&](const RewardHeight& other) { return gapTo(other) >= RewardSearchRange; });
    if (others.empty()) return y;
    float widest = gapTo(std::ranges::min(others, {}, gapTo));
    if (widest >= RewardCrowding) return y;

    // Neighbours are paired by where they are now, but the gaps lie between where they are going
    // and may come out negative, hence the std::abs.
    std::ranges::stable_sort(others, {}, &RewardHeight::position);
    float between = y;
    for (std::size_t i = 1; i < others.size(); ++i) {
        if (const float gap = std::abs(others[i].goal - others[i - 1].goal); gap > widest) {
            widest = gap;
            between = (others[i].goal + others[i - 1].goal) / 2;
        }
    }
    // A lone neighbour leaves the loop above idle, and these two decide. With y at 50, limits of
    // 20 and 100 and the other going to 52, there are 43 above and 32 below, so the result is
    // 73.5.
    const float above = std::abs(std::min(y + RewardSearchRange, highest) - others.back().goal);
    const float below = std::abs(std::max(y - RewardSearchRange, lowest) - others.front().goal);
    if (above > widest && above > below) return others.back().goal + above / 2;
    if (below > widest && below > above) return others.front().goal - below / 2;
    return between;
}

float FishCoordinator::RandomCruiseSpeed() {
    return RandomFloat(6, 12);
}

void FishCoordinator::FishAdded(FishAI& fish) {
    allFish.emplace_back(fish);
}

void FishCoordinator::FishRemoved(FishAI& fish) {
    std::erase(allFish, &fish);
}

bool FishCoordinator::FishIsOnScreen(const FishAI& fish) const {
    const Vec3 point = tank.cam->cam->WorldToViewport(fish.Position());
    // The view spans 0 to 1, so -0.1 to 1.1 passes on both axes. A point behind the camera can
    // project into that range too, hence the test of z.
    return point.z > 0 && glm::all(glm::lessThan(glm::abs(Vec2(point) - 0.5f), Vec2(0.5f + OnScreenMargin)));
}

int FishCoordinator::TotalFishOnScreen() const {
    return static_cast<int>(std::ranges::count_if(allFish, [this](const auto& fish) { return FishIsOnScreen(*fish); }));
}

void FishCoordinator::PickNewGoal(FishAI& fish) {
    const bool hasReward = fish.fishObject->IsRewardReady();
    // Has to come first: it sets isDarting and targetSpeed, which the choice of goal below reads.
    const float time = PickPace(fish, hasReward);
    if (fish.offscreenCollect) {
        fish.SetGoal(GoalInView(CalledInHeight(fish)), time);
    } else if (Count(allFish) < SparseTank && !FishIsOnScreen(fish) && TotalFishOnScreen() < WantedInView) {
        fish.SetGoal(GoalInView(fish.Position().y), time);
    } else if (!fish.randomGoals || fish.isDarting || RandomInt(0, 5) != 0) {
        fish.SetGoal(GoalAhead(fish, time, hasReward), time);
    } else {
        fish.SetGoal(WanderGoal(fish), WanderTime);
    }
}

float FishCoordinator::PickPace(FishAI& fish, bool hasReward) {
    // One draw decides both whims: a fish without a flock or a reward dawdles on 0, darts on 1 and
    // cruises otherwise. Straight after a dart, a 0 means cruising as well.
    const int whim = RandomInt(0, 10);
    const bool wasDarting = std::exchange(fish.isDarting, hasReward);
    if (hasReward) {
        const float lingering = RandomCruiseSpeed() / 2;
        fish.targetSpeed = fish.offscreenCollect ? CallInSpeed : lingering;
        return fish.offscreenCollect ? CallInTime : CruiseTime;
    }
    if (fish.flock.empty() && whim == 0 && !wasDarting) {
        fish.targetSpeed = RandomFloat(3, 5);
        return DawdleTime;
    }
    if (fish.flock.empty() && whim == 1) {
        fish.isDarting = true;
        fish.targetSpeed = RandomFloat(18, 22);
        return DartTime;
    }
    fish.targetSpeed = RandomCruiseSpeed();
    return CruiseTime;
}

Vec3 FishCoordinator::GoalInView(float y) const {
    return {tank.cam->X(), y, tank.tankBB.center.z + static_cast<float>(RandomInt(-30, 30))};
}

float FishCoordinator::CalledInHeight(const FishAI& fish) const {
    const auto isOnLeft = [middle = tank.cam->X()](const FishAI& any) { return any.Position().x < middle; };
    std::vector<RewardHeight> others;
    for (const Ref<FishAI>& other : allFish) {
        if (other == &fish || isOnLeft(*other) != isOnLeft(fish) || !other->fishObject->IsRewardReady()) continue;
        others.push_back({other->Position().y, other->goal.y});
    }
    return SpacedRewardHeight(fish.Position().y, std::move(others), tank.tankBB.Min().y + RewardMargin,
                              tank.tankBB.Max().y - RewardMargin);
}

Vec3 FishCoordinator::GoalAhead(const FishAI& fish, float seconds, bool hasReward) const {
    constexpr float Drift = 0.1f;
    // The larger speed keeps the goal ahead of a fish that is still slowing: at 20 with a target
    // of 10, 3.5 seconds give 70 units.
    Vec3 offset = fish.heading * seconds * std::max(fish.targetSpeed, fish.speed);
    // Limits the climb or dive to one second's swimming, however long the goal lasts.
    offset.y = std::clamp(offset.y + RandomFloat(-Drift, Drift) * fish.speed, -fish.speed, fish.speed);
    offset.z += RandomFloat(-Drift, Drift) * fish.speed;

    Vec3 goal = fish.Position() + offset;
    if (hasReward) goal.y = std::clamp(goal.y, tank.tankBB.Min().y + RewardMargin, tank.tankBB.Max().y - RewardMargin);
    return goal;
}

Vec3 FishCoordinator::WanderGoal(const FishAI& fish) const {
    const Vec3 position = fish.Position();
    // A fast fish could ask for more than the tank can offer, so its x extent is the limit. If no
    // draw is far enough, the last one is used.
    const float farEnough = std::min(WanderSeconds * fish.speed, tank.tankBB.extents.x);
    Vec3 goal(0);
    for (int draw = 0; draw < MaxWanderDraws; ++draw) {
        goal = tank.GetRandomSpawnPos();
        goal.y = std::clamp(goal.y, position.y - WanderClimb, position.y + WanderClimb);
        if (glm::distance(position, goal) >= farEnough) break;
    }
    return goal;
}

void FishCoordinator::AnimateFishReveal(FishAI& fish, float time) {
    constexpr float MinStep = 0.001f;
    const float length = tank.fishRevealAnim.Length();
    // Negative during the pause, when the fish stays put. A clip of 5 seconds is thus over at 6.5,
    // and its slower second half begins at 4.
    const float along = std::min(length, time - RevealPause);
    if (along < 0) return;

    fish.animator->speed = along < length / 2 ? RevealFastAnim : RevealSlowAnim;
    tank.fishRevealAnim.Sample(along);
    const Vec3 next = fish.revealStartPos + tank.fishAnimationDummyObj->WorldPosition();
    // Too short a step has no direction to take a heading from.
    if (glm::distance(next, fish.Position()) > MinStep) {
        fish.heading = Normalized(next - fish.Position());
        fish.SetPosition(next);
    }
    if (along >= length) fish.RevealComplete();
}

void FishCoordinator::FeedIndividualFish(FishAI& fish, Vec3 feedPosition) {
    fish.SetToBeFeeding();
    fish.isDarting = true;
    fish.targetSpeed = RandomFloat(58, 78);
    fish.SetGoal(feedPosition, RushTime);
    fish.feedDirection = Normalized(feedPosition - fish.Position());
}

void FishCoordinator::OnFeedFish() {
    // FeedIndividualFish takes its direction from where the fish is, so the far ones must be moved
    // first.
    LineUpBeside(1);
    LineUpBeside(-1);
    const Vec3 middle(tank.cam->X(), tank.tankBB.center.y, tank.tankBB.center.z);
    for (const Ref<FishAI>& fish : allFish) {
        fish->feedingFrenzy = false;
        FeedIndividualFish(*fish, middle + Vec3{RandomFloat(-20, 20), RandomFloat(-30, 0), RandomFloat(-30, 40)});
    }
}

void FishCoordinator::LineUpBeside(float side) {
    const Camera& camera = *tank.cam->cam;
    const float start = 0.5f + FeedLineMargin;
    std::vector<Ref<FishAI>> far = allFish;
    std::erase_if(
        far, [&](const auto& fish) { return (camera.WorldToViewport(fish->Position()).x - 0.5f) * side <= start; });

    // Three fish on the right are put at 1.2, 1.45 and 1.7 of the view's width. One fish alone
    // would make this a division by zero without std::max.
    const float step = FeedLineLength / static_cast<float>(std::max(Count(far) - 1, 1));
    for (int i = 0; i < Count(far); ++i) {
        Vec3 point = camera.WorldToViewport(far[i]->Position());
        point.x = 0.5f + side * (start + step * static_cast<float>(i));
        far[i]->SetPosition(camera.ViewportToWorld(point));
    }
}

void FishCoordinator::OnFishFeedingComplete() {
    for (const Ref<FishAI>& fish : allFish) fish->StopFeeding();
}

void FishCoordinator::OnUpgradeFish(const std::shared_ptr<Fish>& fishObj) {
    constexpr float BelowEye = 5, EntryBehindGoal = 15;
    FishAI* fish = tank.AgentOf(fishObj);
    if (!fish) return;

    fish->SetToBeUpgrading();
    const Camera& camera = *tank.cam->cam;
    const Vec3 eye = camera.Object().WorldPosition();
    const Vec3 goal(eye.x, eye.y - BelowEye, tank.tankBB.Min().z + fish->config->RevealCameraDist);
    const float across = camera.WorldToViewport(fish->Position()).x;
    // A fish at 2 view widths enters at 1.3, at mid-height and 15 units behind its goal; one
    // between -0.3 and 1.3 keeps its place and heading.
    if (const float entry = std::clamp(across, -UpgradeEntryMargin, 1 + UpgradeEntryMargin); entry != across) {
        fish->SetPosition(camera.ViewportToWorld({entry, 0.5f, goal.z - eye.z + EntryBehindGoal}));
        fish->heading = Normalized(goal - fish->Position());
    }
    fish->isDarting = true;
    fish->targetSpeed = UpgradeSpeed;
    fish->SetGoal(goal, RushTime);
}

}  // namespace quenzel
