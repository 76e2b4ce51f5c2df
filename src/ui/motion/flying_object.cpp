/*
 * Carries an object from start to destination. `Fly` waits out the delay, places the object on the
 * curve every frame, lands it on the exact destination, reports the arrival, lingers and then
 * calls `EndFly`. Subclasses hook in at the start, at each frame and at the end.
 */
#include "ui/motion/flying_object.h"

#include "engine/clock.h"

namespace quenzel {

FlyingObject& FlyingObject::SetStartAndEnd(Vec2 startPosition, Vec2 destPosition) {
    return Set(StartPosition, startPosition).Set(DestPosition, destPosition);
}

void FlyingObject::Init(Vec2 startPosition, Vec2 destPosition, Action onComplete, float delay, float duration) {
    SetStartAndEnd(startPosition, destPosition).SetDelay(delay).SetDuration(duration).Run(std::move(onComplete));
}

Routine FlyingObject::Fly(Action onComplete) {
    SceneObject& flyer = Object();
    BeginFly();
    if (Duration > 0 && Delay > 0) {
        // Zero scale hides the object while it waits. The scale must be back before `startScale`
        // is read below. A flight without duration skips the delay too.
        const Vec3 oldScale = std::exchange(flyer.scale, Vec3(0));
        co_await Seconds(Delay);
        flyer.scale = oldScale;
    }

    const float startScale = flyer.scale.x;
    for (float t = 0; t < Duration; t += FrameTime()) {
        const float n = t / Duration;
        const Vec2 position = GetPositionForNormalizedTime(n);
        flyer.SetWorldPosition(position);
        // The bulge is added, not multiplied: with a multiplier of 1.5, a start scale of 1 peaks
        // at 1.5 and one of 2 at 2.5, before the end scale is applied.
        const float bulge = growShrink(n) * (ScaleMultiplier - 1);
        flyer.scale = Vec3(Vec2((startScale + bulge) * Lerp(1.0f, EndScaleMultiplier, n)), 1);
        // `atan2` measures from the x axis, while the object's top points along y, hence the 90
        // degrees.
        if (PointAtDestination) flyer.angle = glm::degrees(GetRotationTowardsDestination(position)) - 90;
        OnFlyTick();
        co_await EndOfFrame();
    }

    // The loop stops short of n = 1, so the landing is set here. With a duration of 0 this is the
    // only move.
    flyer.SetWorldPosition(DestPosition);
    onComplete();
    if (EndLinger > 0) co_await Seconds(EndLinger);
    EndFly();
}

Vec2 FlyingObject::GetPositionForNormalizedTime(float normalizedTime) const {
    // From (0, 0) to (100, 0), `side` is (0, -100). At half time `along` is zero, so the half
    // circle is at (50, -50), and the wavy path with a `Wavyness` of 1 at (50, -20). Both meet the
    // two end points, the wavy one because `growShrink2` is zero there.
    const Vec2 back = StartPosition - DestPosition;
    const Vec2 side(-back.y, back.x);
    const Vec2 along = back * std::cos(Pi * normalizedTime);
    const Vec2 across = side * std::sin(Pi * normalizedTime);
    if (Circular) return (StartPosition + DestPosition + along + across * CircularAmount) / 2.0f;

    const Vec2 straight = Lerp(StartPosition, DestPosition, Clamp01(normalizedTime));
    return straight + (along + across) * (growShrink2(normalizedTime) * Wavyness / 5);
}

float FlyingObject::GetRotationTowardsDestination(Vec2 position) const {
    return std::atan2(DestPosition.y - position.y, DestPosition.x - position.x);
}

}  // namespace quenzel
