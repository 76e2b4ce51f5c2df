#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/service.h"

namespace quenzel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    Vec2 position;
    TouchPhase phase;
};

/// Turns the first finger, or the mouse, into the frame's touch and into pointer events. Points are in screen space.
class Input : public Service<Input> {
public:
    /// A pointer that has moved this far from where it went down is dragging.
    static constexpr float DragThreshold = 24;
    /// No two drag events are further apart.
    static constexpr float MaxDragStep = 30;

    // What the device reports. It takes effect in the next frame; a release waits for the frame after its press.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    /// Ends a touch without a click, as on going to the background.
    void Cancel();
    void Wheel(Vec2 point, float notches);

    /// Sends the frame's pointer events.
    void Deliver();
    /// Whether a pointer event is being sent: what happens now, happens on the player's touch.
    bool IsDelivering() const { return isDelivering; }

    /// The touch of this frame, if there is one.
    const std::optional<Touch>& FirstTouch() const { return touch; }

    /// Finds the object of the 3D view at a point, or null. It is pressed when no UI there keeps the press to itself.
    std::function<SceneObject*(Vec2 point)> pickInSpace;

private:
    struct Report {
        enum class Kind { Press, Move, Release, Cancel, Wheel } kind;
        Vec2 point{0};
        float notches = 0;
    };

    void Begin(Vec2 point);
    void MoveTo(Vec2 point);
    void StepTo(Vec2 point);
    void End(bool canceled);
    SceneObject* PickInSpace(Vec2 point) const;

    std::deque<Report> reports;
    std::optional<Touch> touch;
    PointerEvent event;
    Ref<SceneObject> pressed;
    Ref<SceneObject> pressedInSpace;
    Ref<SceneObject> dragged;
    bool isDown = false;
    bool isInside = false;
    bool isDelivering = false;
};

}  // namespace quenzel
