/*
 * Carries a fish agent through its entrance, its feeding and its upgrade, each kept in its own
 * state fields. The methods that start or end one of them switch its state and set goal and speeds
 * to suit; StepState then advances feeding and upgrades by dt. Feeding comes first: an upgrade, or
 * the check against the tank's bounds, is stepped just while feedingState is NotFeeding. The
 * upgrade's frame-rate request is held from SetToBeUpgrading until FinishedUpgrading or OnDestroy.
 */
#include "base/random.h"
#include "engine/animation/animator.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_ai.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/root/frame_rate.h"

namespace quenzel {
namespace {

constexpr float RevealAnimSpeed = 0.2f;
constexpr float RevealExitSpeed = 15, RevealCruiseSpeed = 10;
constexpr float RevealCoastSeconds = 2;

/// It has arrived when it is this many seconds from its goal.
constexpr float ArrivalSeconds = 0.5f;
/// Afterwards it heads for where this many seconds of cruising would take it.
constexpr float LeaveSeconds = 3;
constexpr float SettledSpeedGap = 1;

constexpr float FoodSinkSpeed = 4, CrumbSinkSpeed = 1;
constexpr float EatingSpeed = 0.1f, EatingSeconds = 4;
constexpr float FrenzyPush = 10, FrenzyPushSeconds = 1;

constexpr float IdleSpeed = 0.01f, IdleAnimSpeed = 0.25f, IdleSeconds = 4.5f;
constexpr float IdleGoalDistance = 3;

}  // namespace

void FishAI::Reveal() {
    playingReveal = true;
    revealTimer = 0;
    // AnimateFishReveal adds the entrance path to this point, so the fish must already stand where
    // it is to begin.
    revealStartPos = Position();
    animator->speed = RevealAnimSpeed;
    speed = RevealExitSpeed;
    targetSpeed = RevealCruiseSpeed;
}

void FishAI::RevealComplete() {
    playingReveal = false;
    // At a speed of 10 the goal lies 20 units ahead, as far as the fish gets in its 2 seconds.
    SetGoal(Position() + heading * speed * RevealCoastSeconds, RevealCoastSeconds);
}

void FishAI::DropSteering() {
    isAvoidingObstacle = isAvoidingWall = false;
    neighbourFlockAlignment = neighbourFlockSeparation = neighbourFlockCohesion = Vec3(0);
}

void FishAI::SetToBeFeeding() {
    DropSteering();
    feedingState = FeedingState::DartingToFood;
    feedingForceTimer = 0;
}

void FishAI::StopFeeding() {
    const float cruise = FishCoordinator::RandomCruiseSpeed();
    feedingFrenzy = false;
    feedingState = FeedingState::StopFeeding;
    feedingForceTimer = 0;
    targetSpeed = cruise / 2;
    SetGoal(Position() + heading * cruise * LeaveSeconds, 0);
}

void FishAI::SetToBeUpgrading() {
    RequestFrameRate(UpgradeRequest);
    DropSteering();
    upgradeState = UpgradeState::DartingToScreen;
}

void FishAI::FinishedUpgrading() {
    RemoveFrameRateRequest(UpgradeRequest);
    upgradeState = UpgradeState::None;
    upgradeSlowingDistance = -1;
    isDarting = false;
    targetSpeed = FishCoordinator::RandomCruiseSpeed();
    SetGoal(Position() + heading * targetSpeed * LeaveSeconds, LeaveSeconds);
}

void FishAI::OnDestroy() {
    if (upgradeState != UpgradeState::None) RemoveFrameRateRequest(UpgradeRequest);
}

void FishAI::StepState(float dt) {
    switch (feedingState) {
        case FeedingState::NotFeeding: return StepUpgrade(dt);
        case FeedingState::DartingToFood: return StepDartingToFood(dt);
        case FeedingState::Eating: goal.y -= CrumbSinkSpeed * dt; break;
        case FeedingState::StopFeeding: break;
    }
    // Just Eating and StopFeeding get here. Eating has a target of 0.1, so it ends once the speed
    // is below 1.1.
    if (std::abs(speed - targetSpeed) < SettledSpeedGap) feedingState = FeedingState::NotFeeding;
}

void FishAI::StepDartingToFood(float dt) {
    if (feedingFrenzy) {
        // Positive once the fish has passed the food. Turning feedDirection round below makes it
        // negative again, so each pass gives one push, and the next is noticed from the other
        // side.
        if (glm::dot(Position() - goal, feedDirection) <= 0) return;
        feedingForce = Normalized(glm::cross(feedDirection, Vec3(0, 1, 0))) * FrenzyPush;
        if (RandomInt(0, 2) == 0) feedingForce = -feedingForce;
        feedDirection = -feedDirection;
        feedingForceTimer = FrenzyPushSeconds;
        return;
    }
    goal.y -= FoodSinkSpeed * dt;
    // At a speed of 60 this is 30 units from the food.
    if (glm::distance(Position(), goal) >= speed * ArrivalSeconds) return;
    feedingState = FeedingState::Eating;
    targetSpeed = EatingSpeed;
    goalTimer = EatingSeconds;
}

void FishAI::StepUpgrade(float dt) {
    const float distance = glm::distance(Position(), goal);
    switch (upgradeState) {
        case UpgradeState::None: tank->RepositionIfOutOfBounds(*this); return;
        case UpgradeState::DartingToScreen:
            if (distance >= speed * ArrivalSeconds) return;
            slowingStartSpeed = speed;
            // StepSlowing divides by this distance, so it must not be zero.
            upgradeSlowingDistance = prevSlowDist = std::max(distance, 1.0f);
            upgradeState = UpgradeState::Slowing;
            return;
        case UpgradeState::Slowing: return StepSlowing(distance);
        case UpgradeState::Idle:
            SetPosition(Position() - heading * speed * dt);
            if ((goalTimer -= dt) >= 0) return;
            FinishedUpgrading();
            UXState::Instance->CutsceneTrigger = "Close";
            return;
    }
}

void FishAI::StepSlowing(float distance) {
    // Speed falls in step with the distance: from 50 at 20 units, it is 25 at 10. The fish idles
    // when it is down to 1, or as soon as the distance grows, which means that it has passed its
    // goal.
    if (distance <= prevSlowDist) {
        prevSlowDist = distance;
        speed = targetSpeed = distance * slowingStartSpeed / upgradeSlowingDistance;
        if (speed > 1) return;
    }
    upgradeState = UpgradeState::Idle;
    forcedAnimSpeed = IdleAnimSpeed;
    targetSpeed = IdleSpeed;
    SetGoal(Position() + heading * IdleGoalDistance, IdleSeconds);
    TooltipLayer::Get().AddFishUpgradeTooltip(*this);
}

}  // namespace quenzel
