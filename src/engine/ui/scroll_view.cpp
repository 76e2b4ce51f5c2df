/*
 * Turns drags and wheel notches into a scroll position and moves the content to match. Pointer
 * events change only the position, the velocity or the dragging flag; LateUpdate then measures the
 * speed of a drag or coasts, reports a start or end of movement, and places the content. The
 * position may pass the ends for a while, until Coast brings it back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/clock.h"
#include "engine/ui/graphic.h"

namespace quenzel {
namespace {

/// The rates, per second, at which coasting slows and an overshoot closes.
constexpr float Friction = 3;
constexpr float Spring = 14;
/// How quickly the measured speed follows the finger's.
constexpr float SpeedTracking = 25;
/// The share of a drag that counts beyond an end.
constexpr float OvershootResistance = 0.35f;
constexpr float RestSpeed = 15;
constexpr float UnitsPerNotch = 260;

}  // namespace

float ScrollView::MaxPosition() const {
    return std::max(content->Size()[axis] - Object().Size()[axis], 0.0f);
}

void ScrollView::SetPosition(float newPosition) {
    // `lastPosition` is set too, so that the next LateUpdate does not take the jump for movement.
    lastPosition = position = std::clamp(newPosition, 0.0f, MaxPosition());
    velocity = 0;
    PlaceContent();
}

float ScrollView::PositionOf(const SceneObject& item) const {
    const Vec2 center = content->ToLocal(item.WorldRect().Center());
    const Rect rect = content->LocalRect();
    const float fromStart = axis == Vertical ? rect.max.y - center.y : center.x - rect.min.x;
    return std::clamp(fromStart - Object().Size()[axis] / 2, 0.0f, MaxPosition());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both points are mapped into the object's space, so a scaled view still keeps up with the
    // finger.
    const float moved = (Object().ToLocal(event.position) - Object().ToLocal(event.position - event.delta))[axis];
    position += (axis == Vertical ? moved : -moved) * (Overshoot() != 0 ? OvershootResistance : 1);
}

void ScrollView::OnWheel(float notches) {
    // Coasting at this speed covers the notches' distance.
    velocity -= notches * UnitsPerNotch * Friction;
}

void ScrollView::LateUpdate() {
    const float seconds = FrameTime();
    if (seconds <= 0) return;
    if (isDragging) {
        // The blend goes by time, not by frames: after 0.02 seconds exp(-0.5), about 61%, of the
        // old speed is left.
        velocity = Lerp((position - lastPosition) / seconds, velocity, std::exp(-SpeedTracking * seconds));
    } else {
        Coast(seconds);
    }
    SetMoving(isDragging || position != lastPosition);
    lastPosition = position;
    PlaceContent();
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    velocity *= std::exp(-(overshoot != 0 ? 2 * Spring : Friction) * seconds);
    if (std::abs(velocity) < RestSpeed) velocity = 0;
    // The last unit closes at once, since an exponential approach alone would go on creeping and
    // put off the end of the movement.
    position += velocity * seconds - overshoot * (std::abs(overshoot) < 1 ? 1 : 1 - std::exp(-Spring * seconds));
}

void ScrollView::OnDisable() {
    isDragging = false;
    velocity = 0;
    SetMoving(false);
}

void ScrollView::PlaceContent() {
    content->offset[axis] = axis == Vertical ? position : -position;
}

void ScrollView::SetMoving(bool moving) {
    if (std::exchange(isMoving, moving) != moving) onMoving(moving);
}

ScrollView& AddScrollView(SceneObject& parent, std::string name, ScrollView::Axis axis) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.Add<Clipper>();

    SceneObject& content = object.AddChild("Content");
    const bool vertical = axis == ScrollView::Vertical;
    // Anchors and pivot lie on the starting edge, so an offset of 0 shows the start and the
    // content grows away from it.
    content.anchorMin = vertical ? Anchor::TopLeft : Anchor::BottomLeft;
    content.anchorMax = vertical ? Anchor::TopRight : Anchor::TopLeft;
    content.pivot = vertical ? Anchor::Top : Anchor::Left;

    auto& view = object.Add<ScrollView>(axis);
    view.content = content;
    return view;
}

}  // namespace quenzel
