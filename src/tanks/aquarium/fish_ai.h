#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/enum.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

class Animator;
class BoxCollider;
class FishTankPlayArea;
struct Fish;
struct FishConfig;

/// Whether the player may play with the fish just now: on the main menu, with nothing open over it.
bool FishTakeTaps();

/// Swims one fish. Each frame it weighs where it wants to go against what is in its way and what its school does, and
/// turns as far as its acceleration allows. `FishCoordinator` gives it its goals.
class FishAI : public Component, public PressHandler {
public:
    QUENZEL_NESTED_ENUM(FeedingState, NotFeeding, DartingToFood, Eating, StopFeeding);
    QUENZEL_NESTED_ENUM(UpgradeState, None, DartingToScreen, Slowing, Idle);

    static constexpr float MaxDefaultAcceleration = 4;
    static constexpr float MaxDartAcceleration = 30;
    static constexpr float MaxFeedAcceleration = 80;
    /// It swims no slower than this unless it is braking.
    static constexpr float MinSpeed = 3;
    /// The seconds over which a dodge fades out.
    static constexpr float NeighbourAvoidanceDecayTime = 0.5f;

    /// Readies it and takes its first step.
    void Init(FishTankPlayArea& parent, std::shared_ptr<Fish> fish, Vec3 direction, bool playReveal);
    void Update() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEvent&) override;

    /// The play area stands at the origin, so this is also its place in the world.
    Vec3 Position() const { return Object().offset; }
    void SetPosition(Vec3 position) { Object().offset = position; }
    float MaxAcceleration() const;

    void SetGoal(Vec3 newGoal, float goalTime);
    /// Has it look around again in its next update.
    void ResetNeighbourTimer();

    void Reveal();
    void RevealComplete();
    void SetToBeFeeding();
    void StopFeeding();
    void SetToBeUpgrading();
    void FinishedUpgrading();

    // Set by its template

    /// Fish school with their own kind only if this is equal too.
    int FishNumberForAnimator = -1;
    Ref<Animator> animator;
    Ref<BoxCollider> boxCollider;
    float goalSteeringScale = 0.15f;
    float wallSteeringScale = 3;

    std::shared_ptr<Fish> fishObject;
    const FishConfig* config = nullptr;
    Ref<FishTankPlayArea> tank;

    Vec3 heading{0};
    float speed = 0;
    float targetSpeed = 0;
    bool isDarting = false;
    Vec3 goal{0};
    float goalTimer = -1;
    bool randomGoals = true;
    /// It has a reward ready and is out of view.
    bool offscreenCollect = false;
    /// Above 0, these pin its speed and that of its animation.
    float forcedSpeed = 0;
    float forcedAnimSpeed = 0;

    /// The nearest fish ahead of it, nearest first, and those around that it schools with.
    std::vector<Ref<FishAI>> neighbours, flock;
    Ref<FishAI> neighbourAvoiding;
    bool isAvoidingWall = false;
    bool isAvoidingObstacle = false;

    bool playingReveal = false;
    float revealTimer = 0;
    Vec3 revealStartPos{0};

    FeedingState feedingState = FeedingState::NotFeeding;
    /// Makes it dash back and forth through the food.
    bool feedingFrenzy = false;
    Vec3 feedDirection{0};
    UpgradeState upgradeState = UpgradeState::None;

private:
    /// The angle, in degrees, from the one unit vector to the other.
    static float AngleBetween(Vec3 a, Vec3 b);

    // What it notices
    void FindNeighbours(float dt);
    bool SchoolsWith(FishAI& other);
    int IndexWithinType();
    void CheckForFishAhead(float dt);
    void UpdateGoal(float dt);
    void CheckForWall(float dt);
    void CheckForDecoration();
    void MeasureSchool();

    // How it moves
    void AverageTargetSpeed();
    Vec3 PrimaryWish(float dt);
    Vec3 DodgeWish(float dt);
    void Steer(float dt);
    void UpdateAnimationSpeed(float dt);
    void Face();

    // Feeding and showing off
    void DropSteering();
    void StepState(float dt);
    void StepDartingToFood(float dt);
    void StepUpgrade(float dt);
    void StepSlowing(float distance);

    Vec3 prevHeading{0};
    float prevSpeed = 0;

    Vec3 avoidanceHeading{0};
    Vec3 collisionPoint{0};
    Vec3 obstacleAvoidanceHeading{0};
    Vec3 neighbourAvoidanceHeading{0};
    float lastAvoidDist = 0;
    float neighbourAvoidDecay = 0;
    Vec3 neighbourFlockAlignment{0};
    Vec3 neighbourFlockSeparation{0};
    Vec3 neighbourFlockCohesion{0};
    std::optional<int> indexWithinType;

    float wallCollisionTimer = 0;
    float fishCollisionTimer = 0;
    float neighbourTimer = 0;

    Vec3 feedingForce{0};
    float feedingForceTimer = 0;
    float upgradeSlowingDistance = -1;
    float slowingStartSpeed = 0;
    float prevSlowDist = 0;
};

}  // namespace quenzel
