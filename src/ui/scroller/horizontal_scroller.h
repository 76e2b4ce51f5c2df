#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"

namespace quenzel {

/// Turns sideways drags into one number, the offset, with momentum, timed moves and snapping.
class HorizontalScroller : public Component, public PressHandler, public DragHandler {
public:
    /// Below this speed, in units a second, a released scroller snaps.
    static constexpr float SnapThreshold = 700;

    float CurrentOffset() const { return currentOffset; }
    float DestinationOffset() const { return isAnimating ? animationDestination : currentOffset; }
    /// The seconds that are left of a timed move.
    float AnimationDuration() const { return animationDuration; }
    bool IsDragging() const { return isDragging; }

    void AdjustOffset(float delta) { SetOffset(currentOffset + delta); }
    void SetOffset(float offset);
    /// Moves without telling `OnChangeCallback`, for a listener that is already placing itself there.
    void PlaceOffset(float offset) { currentOffset = offset; }
    void SetOffsetAnimated(float offset, float duration);
    void StopAnimation();
    void CheckForIndexSnap();

    void Update() override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { OnPointerUp(event); }

    bool UseInertia = true;
    Callback<float> OnChangeCallback;
    Action snapbackCallback;
    float momentum = 0;

private:
    float currentOffset = 0;
    /// The pointer's last x in the scroller's space.
    float lastTouch = 0;
    /// The steps of one frame share a time, so the momentum is taken over all of them.
    double lastTouchTime = 0;
    double stepSeconds = 0;
    bool isDragging = false;
    bool isAnimating = false;
    float animationDestination = 0;
    float animationDuration = 0;
};

}  // namespace quenzel
