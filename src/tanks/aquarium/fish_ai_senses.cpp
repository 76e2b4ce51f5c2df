/*
 * Finds what a fish should react to, namely other fish, its school, walls, decorations and its
 * goal, and stores it for the steering. The looks for neighbours, for fish to dodge and for walls
 * each have a timer, and between looks the last result stands; decorations and school averages are
 * worked out on every call. FindNeighbours has to run before CheckForFishAhead and MeasureSchool,
 * since they read the lists it fills.
 */
#include "engine/space/physics.h"
#include "state/player/user_state.h"
#include "tanks/aquarium/fish_ai.h"
#include "tanks/aquarium/fish_tank_play_area.h"

namespace quenzel {
namespace {

// Seconds between the costly looks.
constexpr float NeighbourInterval = 0.25f;
constexpr float FishAvoidInterval = 0.15f;
constexpr float WallInterval = 0.2f;

constexpr std::size_t MaxNeighbours = 50;
constexpr std::size_t MaxCandidates = 10 * MaxNeighbours;
constexpr float NeighbourRange = 60;
constexpr float NeighbourAngle = 130;
constexpr float NeighbourAvoidRange = 40;
constexpr float NeighbourAvoidAngle = 80;
/// A fish that is being avoided stays so over an angle this much wider.
constexpr float AvoidHysteresis = 1.5f;
/// Members of a school that are closer than this push each other apart.
constexpr float FlockDistance = 18;

constexpr float GoalReach = 10;
constexpr float LookAhead = 40;
/// How steeply it turns from the floor or the surface.
constexpr float LevelOutSlope = 0.3f;
constexpr float HeadOnCosine = 0.985f;
/// At this distance a decoration's push is of length 1.
constexpr float DecorationPush = 5;
constexpr float MinHitDistance = 0.01f;

Vec3 LeftOf(Vec3 heading) {
    return {-heading.z, 0, heading.x};
}

}  // namespace

void FishAI::ResetNeighbourTimer() {
    neighbourTimer = 0;
    // The cached index may no longer fit once the tank's fish change, so it is looked up again
    // when next needed.
    indexWithinType.reset();
}

void FishAI::FindNeighbours(float dt) {
    if ((neighbourTimer -= dt) > 0) return;
    neighbourTimer = NeighbourInterval;

    struct Candidate {
        float squaredDistance;
        const Ref<FishAI>* fish;
    };
    // The angle counts to either side of the heading, so the fish misses only a cone 100 degrees
    // wide behind it.
    const float minCosine = std::cos(glm::radians(NeighbourAngle));
    const Vec3 position = Position();
    std::vector<Candidate> pool;
    for (const Ref<FishAI>& other : tank->allFish) {
        const Vec3 gap = other->Position() - position;
        const float squared = glm::dot(gap, gap);
        if (squared >= NeighbourRange * NeighbourRange || other == this) continue;
        // Candidates point into allFish, so that list must not change until the loop below has
        // copied the references.
        if (glm::dot(heading, Normalized(gap)) > minCosine) pool.push_back({squared, &other});
    }
    std::ranges::sort(pool, {}, &Candidate::squaredDistance);

    neighbours.clear();
    flock.clear();
    // Neighbours are the 50 nearest, but the school may draw on the 500 nearest, so in a crowd a
    // member can be in the flock without being a neighbour.
    for (const Candidate& candidate : pool | std::views::take(MaxCandidates)) {
        if (neighbours.size() < MaxNeighbours) neighbours.push_back(*candidate.fish);
        if (SchoolsWith(**candidate.fish)) flock.push_back(*candidate.fish);
    }
}

bool FishAI::SchoolsWith(FishAI& other) {
    if (!config->DoesSchooling) return false;
    if (config->SchoolingPartner.empty()) {
        return other.config == config && other.FishNumberForAnimator == FishNumberForAnimator;
    }
    // With a partner kind, fish pair up by index: the one with index 2 schools with the partner
    // kind's fish of index 2.
    return other.config->Id == config->SchoolingPartner && other.IndexWithinType() == IndexWithinType();
}

int FishAI::IndexWithinType() {
    if (!indexWithinType) indexWithinType = UserState::Instance->UserTanksState.GetFishIndexWithinType(fishObject);
    return *indexWithinType;
}

void FishAI::CheckForFishAhead(float dt) {
    if ((fishCollisionTimer -= dt) > 0 || neighbours.empty()) return;
    fishCollisionTimer = FishAvoidInterval;

    // Both lists are in order of distance, so one walk down each finds the school's members among the neighbours.
    auto member = flock.begin();
    for (const Ref<FishAI>& other : neighbours) {
        if (member != flock.end() && *member == other) {
            ++member;
            continue;
        }
        const Vec3 gap = other->Position() - Position();
        const bool isAvoided = other == neighbourAvoiding;
        const float widest = NeighbourAvoidAngle * (isAvoided ? AvoidHysteresis : 1);
        // The fish already being dodged counts up to 80 * 1.5 = 120 degrees, so one near the edge
        // of the view doesn't switch the dodge on and off.
        if (glm::length(gap) >= NeighbourAvoidRange || AngleBetween(heading, Normalized(gap)) >= widest) continue;

        // The direction is set once for each fish that it starts to dodge. Taken afresh at every
        // look, it would turn along with the heading and lead the fish round in a circle.
        if (!isAvoided) neighbourAvoidanceHeading = Normalized(LeftOf(heading));
        neighbourAvoidDecay = NeighbourAvoidanceDecayTime;
        neighbourAvoiding = other;
        // The list runs from near to far, so the first match is the nearest and the rest can wait.
        return;
    }
    neighbourAvoiding = nullptr;
}

void FishAI::UpdateGoal(float dt) {
    FishCoordinator& coordinator = tank->coordinator;
    goalTimer -= dt;
    const bool waitsOutOfView = fishObject->IsRewardReady() && !coordinator.FishIsOnScreen(*this);
    // A change either way calls for a new goal at once, even while something is being avoided; the
    // exchange makes this happen once per change.
    if (std::exchange(offscreenCollect, waitsOutOfView) != waitsOutOfView) return coordinator.PickNewGoal(*this);
    if (isAvoidingWall || isAvoidingObstacle) return;
    if (goalTimer < 0 || glm::distance(Position(), goal) < GoalReach) coordinator.PickNewGoal(*this);
}

// The walls are the outside of a box, so the ray comes back at the fish from ahead of it.
void FishAI::CheckForWall(float dt) {
    if ((wallCollisionTimer -= dt) > 0) return;
    wallCollisionTimer = WallInterval;

    const auto hit = Physics::Get().Cast({Position() + heading * LookAhead, -heading}, LookAhead, WallLayer);
    isAvoidingWall = hit.has_value();
    if (!hit) return;
    collisionPoint = hit->point;
    // UpdateGoal leaves the goal alone during avoidance. The spent timer makes it pick a new one
    // as soon as the way is clear, so the fish doesn't turn back to the goal that led it here.
    goalTimer = 0;
    if (tank->IsPointOnTankYPlane(hit->point)) {
        // Keeps the course and only tips the slope the other way: a fish heading down is sent
        // gently up, and one heading up is sent down.
        avoidanceHeading = Normalized(Vec3(heading.x, heading.y < 0 ? LevelOutSlope : -LevelOutSlope, heading.z));
    } else {
        avoidanceHeading = Normalized(glm::dot(heading, hit->normal) > 0 ? -LeftOf(heading) : LeftOf(heading));
    }
}

void FishAI::CheckForDecoration() {
    const auto hit = Physics::Get().Cast({Position(), heading}, LookAhead, DecoLayer);
    isAvoidingObstacle = hit.has_value();
    if (!hit) return;
    // The limit is about 10 degrees from head-on. There the normal points almost straight back and
    // would slow the fish without turning it, so it goes left instead.
    const bool isHeadOn = std::abs(glm::dot(hit->normal, heading)) > HeadOnCosine;
    const Vec3 away = isHeadOn ? LeftOf(heading) + Vec3(0, heading.y, 0) : hit->normal;
    // The push grows as the decoration nears: 0.5 at distance 10, 1 at 5 and 10 at 0.5. The
    // minimum distance keeps a touching fish from dividing by zero.
    obstacleAvoidanceHeading = away * DecorationPush / std::max(hit->distance, MinHitDistance);
    goalTimer = 0;
}

void FishAI::MeasureSchool() {
    const Vec3 position = Position();
    Vec3 headings(0), gaps(0), pushes(0);
    for (const Ref<FishAI>& member : flock) {
        const FishAI& other = *member;
        const Vec3 gap = other.Position() - position;
        headings += other.heading - heading;
        gaps += gap;
        // Points away from the member, and more strongly the closer it is: a gap of 6 gives 6 - 18
        // = -12 along the line between them.
        if (glm::dot(gap, gap) < FlockDistance * FlockDistance) pushes += gap - Normalized(gap) * FlockDistance;
    }
    // An empty school divides by 1, so the averages come out as zero vectors and not NaN.
    const auto members = static_cast<float>(std::max(Count(flock), 1));
    neighbourFlockAlignment = headings / members;
    neighbourFlockCohesion = gaps / members;
    // Left as a sum, so a fish crowded by several members is pushed harder than by one.
    neighbourFlockSeparation = pushes;
}

}  // namespace quenzel
