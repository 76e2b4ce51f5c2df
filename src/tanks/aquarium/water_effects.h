#pragma once

#include "engine/input/input.h"

namespace quenzel {

/// A region of the screen where touches ripple the water. The tank has one under all other UI.
class RippleTouchComponent : public Component, public PressHandler, public DragHandler {
public:
    explicit RippleTouchComponent(bool blockPan = false) : BlockPan(blockPan) {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool SharesPresses() const override { return !BlockPan; }

    void AddRipple(Vec2 position);

    /// Ripples follow the finger and the tank stays still. Otherwise only taps ripple, and drags pan.
    bool BlockPan;
    /// The least seconds between two ripples.
    float rippleInterval = 0.05f;

private:
    bool IsDown = false;
    Vec2 StartPosition{0};
    double StartTime = 0;
    double LastRipple = 0;
};

/// Gives the tank's gusts of bubbles their sound.
class BubbleEmitter : public Component {
public:
    void PlayBubbleEmissionSound();
};

}  // namespace quenzel
