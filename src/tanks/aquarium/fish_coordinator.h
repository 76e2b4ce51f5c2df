#pragma once

#include <memory>
#include <vector>

#include "base/maths.h"
#include "engine/scene/ref.h"

namespace quenzel {

class FishAI;
class FishTankPlayArea;
struct Fish;

/// Where another fish with a reward is, and where it is going.
struct RewardHeight {
    float position;
    float goal;
};

/// The height to call a fish with a reward in at, so that its bubble stays clear of the others'. That is its own `y`
/// unless one of them is going there; then it is the middle of the most room between `lowest` and `highest`.
float SpacedRewardHeight(float y, std::vector<RewardHeight> others, float lowest, float highest);

/// Decides for each fish what depends on the rest of the tank and on the camera.
class FishCoordinator {
public:
    explicit FishCoordinator(FishTankPlayArea& tank) : tank(tank) {}

    static float RandomCruiseSpeed();

    void FishAdded(FishAI& fish);
    void FishRemoved(FishAI& fish);

    /// In view, or just outside it.
    bool FishIsOnScreen(const FishAI& fish) const;
    int TotalFishOnScreen() const;

    /// Chooses its speed, where it swims and for how long.
    void PickNewGoal(FishAI& fish);
    /// One frame of a new fish's entrance, `time` seconds into it.
    void AnimateFishReveal(FishAI& fish, float time);

    void FeedIndividualFish(FishAI& fish, Vec3 feedPosition);
    /// Sends every fish to the food, bringing the far ones to just outside the view first.
    void OnFeedFish();
    void OnFishFeedingComplete();
    /// Has the fish dart up to the camera and show itself.
    void OnUpgradeFish(const std::shared_ptr<Fish>& fishObj);

    std::vector<Ref<FishAI>> allFish;
    /// What speeding up and turning have lately added to the speed of all swim animations.
    float animSpeedForce = 0;
    float animRotForce = 0;

private:
    /// Sets its speed, and returns the seconds that it keeps it.
    static float PickPace(FishAI& fish, bool hasReward);
    Vec3 GoalInView(float y) const;
    float CalledInHeight(const FishAI& fish) const;
    Vec3 GoalAhead(const FishAI& fish, float seconds, bool hasReward) const;
    Vec3 WanderGoal(const FishAI& fish) const;
    /// `side` is 1 for the right of the view and -1 for the left.
    void LineUpBeside(float side);

    FishTankPlayArea& tank;
};

}  // namespace quenzel
