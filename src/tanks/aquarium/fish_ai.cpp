/*
 * Steers a fish by adding weighted wishes into one change of velocity a frame, capped by the
 * acceleration that its state allows. An update refreshes what the fish senses, evens out its
 * target speed with its school, steers, moves, and then steps its feeding or upgrade state. The
 * order counts: steering uses the results of the senses, and the animation compares the new speed
 * and heading with those that steering saved. During a reveal the coordinator is in charge and the
 * rest is skipped.
 */
#include "tanks/aquarium/fish_ai.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/clock.h"
#include "state/helpers/orv_utils.h"
#include "state/tanks/fish.h"
#include "state/ux_state.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/tooltips/tooltip_layer.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr float StartSpeed = 0.1f;
/// Wishes grow as what causes them comes near, so nothing counts as nearer than this.
constexpr float MinDistance = 0.01f;

// The weights of its wishes.
constexpr float obstacleSteeringScale = 0.75f;
constexpr float fishAvoidSteeringScale = 0.4f;
constexpr float cohesionSteeringScale = 0.1f;
constexpr float alignmentSteeringScale = 5;
constexpr float separationSteeringScale = 0.2f;
constexpr float UpgradeGoalBoost = 15;

// Speeding up and turning both quicken the animation for a while: a gain, and a decay each second.
constexpr float AnimSpeedMult = 3, AnimSpeedDampen = 1;
constexpr float AnimRotMult = 0.01f, AnimRotDampen = 10;
constexpr float MinAnimSpeed = 0.12f;
/// The most that the animation's speed falls and rises in a frame.
constexpr float AnimFall = 0.01f, AnimRise = 0.025f;

// Gives 0.18 at speed 10 and 0.38 at speed 20; from speed 7 downwards the floor of 0.12 holds.
float CruisingAnimSpeed(float speed) {
    return std::max((speed - 10) * 0.02f + 0.18f, MinAnimSpeed);
}

}  // namespace

bool FishTakeTaps() {
    const MenuScreen* menu = UIManager::Instance->ActiveMenu();
    return menu && !menu->IsSettingsActive() && !UIManager::Instance->IsShowingOverlay();
}

void FishAI::Init(FishTankPlayArea& parent, std::shared_ptr<Fish> fish, Vec3 direction, bool playReveal) {
    fishObject = std::move(fish);
    config = &fishObject->FishConfig();
    tank = parent;
    heading = prevHeading = direction;
    speed = targetSpeed = StartSpeed;
    // A goal at its own position counts as reached, so UpdateGoal soon asks the coordinator for a
    // real one.
    goal = Position();

    if (FishNumberForAnimator >= 0) OrvUtils::SetAnimatorInt(animator, "FishNum", FishNumberForAnimator);
    animator->SetFloat("Phase", RandomFloat(0, 1));
    animator->Play("Swim");
    animator->speed = CruisingAnimSpeed(speed);

    if (playReveal) Reveal();
    Update();
}

void FishAI::Update() {
    const float dt = FrameTime();
    if (playingReveal) {
        tank->coordinator.AnimateFishReveal(*this, revealTimer);
        Face();
        revealTimer += dt;
        return;
    }

    FindNeighbours(dt);
    CheckForFishAhead(dt);
    // A fish that is feeding or upgrading skips these looks, so the flags and school averages they
    // last set stay in force until other code changes them.
    if (feedingState == FeedingState::NotFeeding && upgradeState == UpgradeState::None) {
        UpdateGoal(dt);
        CheckForWall(dt);
        CheckForDecoration();
        MeasureSchool();
    }
    AverageTargetSpeed();
    Steer(dt);
    UpdateAnimationSpeed(dt);
    SetPosition(Position() + heading * speed * dt);
    Face();
    StepState(dt);
}

void FishAI::OnPointerClick(const PointerEvent&) {
    if (!UXState::Instance->IsTappingUI && FishTakeTaps()) TooltipLayer::Get().OnFishTapped(*this);
}

float FishAI::MaxAcceleration() const {
    const bool rushes = feedingState == FeedingState::DartingToFood || feedingState == FeedingState::Eating ||
                        upgradeState == UpgradeState::DartingToScreen;
    // Feeding and upgrading outrank a dart, so a darting fish that goes for food gets 80 and not
    // 30.
    return rushes ? MaxFeedAcceleration : isDarting ? MaxDartAcceleration : MaxDefaultAcceleration;
}

void FishAI::SetGoal(Vec3 newGoal, float goalTime) {
    goal = newGoal;
    goalTimer = goalTime;
}

float FishAI::AngleBetween(Vec3 a, Vec3 b) {
    // Rounding can take the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
}

void FishAI::AverageTargetSpeed() {
    // Kept at the pace of those still rushing in, it would leave the food too fast to stop inside the tank.
    if (feedingState == FeedingState::Eating) return;
    for (const Ref<FishAI>& member : flock) targetSpeed += member->targetSpeed;
    // The fish counts itself too: with 4 of its own and members at 7 and 10 it gets 21 / 3 = 7.
    // Repeated each frame, this draws a school towards one speed.
    targetSpeed /= static_cast<float>(flock.size() + 1);
}

Vec3 FishAI::PrimaryWish(float dt) {
    // Wall, decoration and goal exclude each other in this order, so the goal doesn't pull while
    // something is being avoided. The push from a wall grows as it nears: at speed 10 and distance
    // 5 it is 10 * 3 / 5 = 6.
    if (isAvoidingWall) {
        const float distToHit = std::max(glm::distance(Position(), collisionPoint), MinDistance);
        return avoidanceHeading * speed * wallSteeringScale / distToHit;
    }
    if (isAvoidingObstacle) return obstacleAvoidanceHeading * obstacleSteeringScale * speed;

    const Vec3 goalHeading = Normalized(goal - Position());
    Vec3 wish = goalHeading * goalSteeringScale * speed;
    if (upgradeState == UpgradeState::DartingToScreen) wish *= UpgradeGoalBoost;
    if (feedingState == FeedingState::DartingToFood && feedingForceTimer > 0) {
        // The force is multiplied by the seconds left, so it fades out evenly instead of stopping
        // at once.
        wish += feedingForce * feedingForceTimer;
        feedingForceTimer -= dt;
    }
    return wish;
}

Vec3 FishAI::DodgeWish(float dt) {
    float strength = 1;
    if (neighbourAvoiding && neighbourAvoiding->IsActiveAndEnabled()) {
        lastAvoidDist = glm::distance(Position(), neighbourAvoiding->Position());
    } else {
        // Once there is nobody to dodge, the last direction and distance are kept and only the
        // strength fades: with 0.25 of the 0.5 seconds left it is a half.
        neighbourAvoidDecay = std::max(neighbourAvoidDecay - dt, 0.0f);
        strength = neighbourAvoidDecay / NeighbourAvoidanceDecayTime;
    }
    return neighbourAvoidanceHeading * strength * speed * fishAvoidSteeringScale / std::max(lastAvoidDist, MinDistance);
}

void FishAI::Steer(float dt) {
    prevHeading = heading;
    prevSpeed = speed;
    const Vec3 wish = PrimaryWish(dt) + DodgeWish(dt) + neighbourFlockAlignment * alignmentSteeringScale +
                      neighbourFlockCohesion * cohesionSteeringScale +
                      neighbourFlockSeparation * separationSteeringScale;

    // The cap applies to the sum of the wishes, so a strong one takes over the direction but can't
    // turn the fish faster. At an acceleration of 4 and a frame of 0.02 seconds, velocity changes
    // by 0.08 at most.
    const float limit = MaxAcceleration() * dt;
    const Vec3 velocity = heading * speed + Normalized(wish) * std::min(glm::length(wish), limit);
    if (speed > targetSpeed) {
        // Braking is limited as well, so a lowered target speed is reached over several frames.
        // The heading still follows the wishes meanwhile.
        speed = std::max(speed - limit, targetSpeed);
    } else {
        const float reached = glm::length(velocity);
        // A fish at its start speed of 0.1 goes straight to MinSpeed rather than gathering pace.
        speed = reached < MinSpeed ? MinSpeed : std::min(reached, targetSpeed);
    }
    heading = Normalized(velocity);
    // Comes last so that it overrides the result above, while the heading stays free to turn. The
    // target is set too, so the school averages with the forced speed.
    if (forcedSpeed > 0) targetSpeed = speed = forcedSpeed;
}

void FishAI::UpdateAnimationSpeed(float dt) {
    if (forcedAnimSpeed > 0) {
        animator->speed = forcedAnimSpeed;
        return;
    }
    float& speedForce = tank->coordinator.animSpeedForce;
    speedForce += std::max(AnimSpeedMult * (speed - prevSpeed), 0.0f) - AnimSpeedDampen * dt;
    speedForce = flock.empty() ? 0 : std::clamp(speedForce, 0.0f, 2 * AnimSpeedDampen);

    float& turnForce = tank->coordinator.animRotForce;
    // With these constants the gain is the square of the turn in degrees: 2 degrees give 20 * 20 *
    // 0.01 = 4, and a little over 3 reach the cap of 10.
    const float turn = 10 * AngleBetween(heading, prevHeading);
    turnForce = std::clamp(turnForce + turn * turn * AnimRotMult - AnimRotDampen * dt, 0.0f, AnimRotDampen);

    const float wanted = CruisingAnimSpeed(speed) + speedForce + turnForce;
    const float change = std::clamp(wanted - animator->speed, -AnimFall, AnimRise);
    animator->speed = std::clamp(animator->speed + change, MinAnimSpeed, 1.0f);
}

void FishAI::Face() {
    const float yaw = std::atan2(heading.x, heading.z);
    // A positive turn about x tips the nose down, hence the minus sign for a fish that climbs.
    // With only yaw and pitch, it never rolls.
    const float pitch = std::atan2(-heading.y, std::hypot(heading.x, heading.z));
    Object().rotation = glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

}  // namespace quenzel
