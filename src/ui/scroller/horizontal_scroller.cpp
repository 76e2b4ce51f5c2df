/*
 * Turns drags and frame time into one offset and passes changes on through `OnChangeCallback`. A
 * drag shifts the offset directly and measures its speed; after release `Update` lets that
 * momentum carry on and fade until `CheckForIndexSnap` hands over to the snapback callback. A
 * timed move clears the momentum and goes before coasting, and a held pointer suspends both.
 */
#include "ui/scroller/horizontal_scroller.h"

#include "engine/clock.h"

namespace quenzel {
namespace {

constexpr float LeastCoastingSpeed = 100;
constexpr float MomentumKeptPerSecond = 0.1f;

}  // namespace

void HorizontalScroller::SetOffset(float offset) {
    currentOffset = offset;
    OnChangeCallback(offset);
}

void HorizontalScroller::SetOffsetAnimated(float offset, float duration) {
    momentum = 0;
    isAnimating = true;
    animationDestination = offset;
    animationDuration = duration;
}

void HorizontalScroller::StopAnimation() {
    SetOffsetAnimated(currentOffset, 0);
    isAnimating = false;
}

void HorizontalScroller::CheckForIndexSnap() {
    if (!snapbackCallback || std::abs(momentum) >= SnapThreshold) return;
    momentum = 0;
    snapbackCallback();
}

void HorizontalScroller::Update() {
    const float seconds = FrameTime();
    if (isDragging) return;
    if (isAnimating) {
        isAnimating = seconds < animationDuration;
        // The share is taken of the way still left, which keeps the speed even: with 1 s to go, a
        // frame of 0.25 s covers 0.25 of it, and the next covers 0.25 / 0.75 of the rest.
        const float share = isAnimating ? seconds / animationDuration : 1;
        animationDuration = isAnimating ? animationDuration - seconds : 0;
        SetOffset(glm::mix(currentOffset, animationDestination, share));
    } else if (UseInertia && std::abs(momentum) > LeastCoastingSpeed) {
        AdjustOffset(momentum * seconds);
        momentum *= std::pow(MomentumKeptPerSecond, seconds);
        CheckForIndexSnap();
    }
}

void HorizontalScroller::OnPointerDown(const PointerEvent&) {
    isDragging = true;
    momentum = 0;
}

void HorizontalScroller::OnPointerUp(const PointerEvent&) {
    isDragging = false;
    CheckForIndexSnap();
}

void HorizontalScroller::OnBeginDrag(const PointerEvent& event) {
    OnPointerDown(event);
    lastTouch = Object().ToLocal(event.position).x;
    lastTouchTime = Clock::Get().RealTime();
    stepSeconds = FrameTime();
}

void HorizontalScroller::OnDrag(const PointerEvent& event) {
    const float x = Object().ToLocal(event.position).x;
    const float moved = x - std::exchange(lastTouch, x);
    if (const double now = Clock::Get().RealTime(); now > lastTouchTime) {
        stepSeconds = now - std::exchange(lastTouchTime, now);
        // A new time starts a new sum: moves of 3 and 5 within one step of 0.02 s add up to 150 +
        // 250 = 400.
        momentum = 0;
    }
    if (stepSeconds > 0) momentum += moved / static_cast<float>(stepSeconds);
    AdjustOffset(moved);
}

}  // namespace quenzel
