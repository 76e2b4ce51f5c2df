/*
 * Moves an icon to a target in two legs, growing out of almost nothing on the first and shrinking
 * into the target on the second.
 */
#include "tanks/overlays/icon_flight.h"

#include "base/random.h"
#include "ui/motion/ui_utils.h"

namespace quenzel {
namespace {

constexpr float StartScale = 0.005f, BurstScale = 1.5f, ArrivalScale = 0.5f;

}  // namespace

Routine FlyIcon(Ref<SceneObject> icon, Vec2 destination, IconFlight flight) {
    const Vec2 start = icon->WorldPosition();
    const auto reach = static_cast<float>(RandomInt(flight.minReach, flight.maxReach));
    const float turn = glm::radians(static_cast<float>(RandomInt(-flight.spread, flight.spread)));
    // Turns the straight line to the target by the random angle, so icons sent from one place fan
    // out.
    const Vec3 direction = glm::angleAxis(turn, Vec3(0, 0, 1)) * Vec3(Normalized(destination - start), 0);

    icon->SetScale(StartScale);
    const Vec3 burstPoint = Vec3(start, 0) + direction * reach;
    co_await UIUtils::HyperMoveAndScaleObjectTo(icon, burstPoint, Vec3(BurstScale), flight.burstSeconds);
    if (flight.lingerSeconds > 0) co_await Seconds(flight.lingerSeconds);
    co_await UIUtils::HyperMoveAndScaleObjectTo(icon, Vec3(destination, 0), Vec3(ArrivalScale), flight.homingSeconds);
    // The icon may have been destroyed during the waits above.
    if (icon) icon->Destroy();
}

}  // namespace quenzel
