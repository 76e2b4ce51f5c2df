#pragma once

#include "base/maths.h"

namespace quenzel {

struct PointerEvent {
    /// In screen space.
    Vec2 position{0};
    /// Since the last event.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    bool isDragging = false;
};

/// For a component that hears presses on its object and on whatever below it has no such handler of its own.
/// A component with this or `DragHandler` makes its object's rectangle take touches.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the object that was pressed, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The pointer, still down, has left the pressed object or come back to it.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    /// After `OnPointerUp`, when the pointer was lifted on the pressed object and no other object took it for a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Whether the object of the 3D view under the pointer is pressed as well.
    virtual bool SharesPresses() const { return false; }

protected:
    ~PressHandler() = default;
};

/// For a component that hears drags which start on or below its object.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// A fast movement is reported in short steps, so that nothing on its path is skipped.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// The mouse wheel over the object; positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace quenzel
