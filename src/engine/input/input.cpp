/*
 * Queues what the device reports and turns it into the frame's touch and calls on the handlers of
 * scene objects. `Deliver` empties the queue, as far as a press or release lets it, into `Begin`,
 * `MoveTo` and `End`, which share `event` and the targets that `Begin` picks. Those targets last
 * for the whole touch, except that a drag can take the press away.
 */
#include "engine/input/input.h"

#include "base/log.h"
#include "engine/ui/hit_test.h"

namespace quenzel {
namespace {

SceneObject* TopHit(Vec2 point) {
    const auto hits = HitTest(point);
    return hits.empty() ? nullptr : hits.front();
}

/// The nearest object from this one upward that has an enabled handler of the kind.
template <class Handler>
SceneObject* Listener(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}

// The argument is a copy, so the handlers of one message get the same event whatever `Input` does
// meanwhile.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*message)(Parameter), Argument argument) {
    if (!object) return;
    const auto& components = object->Components();
    // By index, since a handler may add components.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* handler = dynamic_cast<Handler*>(components[i].get());
        // Asked when its turn comes, so a component that an earlier handler has disabled is passed
        // over.
        if (handler && components[i]->IsActiveAndEnabled()) Guarded([&] { (handler->*message)(argument); });
    }
}

}  // namespace

void Input::Press(Vec2 point) {
    reports.push_back({Report::Kind::Press, point});
}

void Input::Move(Vec2 point) {
    reports.push_back({Report::Kind::Move, point});
}

void Input::Release(Vec2 point) {
    reports.push_back({Report::Kind::Release, point});
}

void Input::Cancel() {
    reports.push_back({Report::Kind::Cancel});
}

void Input::Wheel(Vec2 point, float notches) {
    reports.push_back({Report::Kind::Wheel, point, notches});
}

void Input::Deliver() {
    touch = isDown ? std::optional(Touch{event.position, TouchPhase::Stationary}) : std::nullopt;
    // Handlers are guarded, so that nothing leaves this loop early.
    isDelivering = true;
    // A press or a release ends the frame's reports, so that whoever polls the touch sees every phase.
    while (!reports.empty() &&
           (!touch || touch->phase == TouchPhase::Stationary || touch->phase == TouchPhase::Moved)) {
        const Report report = reports.front();
        reports.pop_front();
        if (report.kind == Report::Kind::Wheel) {
            Send(Listener<DragHandler>(TopHit(report.point)), &DragHandler::OnWheel, report.notches);
        } else if (!isDown) {
            if (report.kind == Report::Kind::Press) Begin(report.point);
        } else if (report.kind == Report::Kind::Cancel) {
            End(true);
        } else {
            // A release first moves to its own point, so that the click test uses where the finger
            // was lifted. A press while already down counts as a move.
            MoveTo(report.point);
            if (report.kind == Report::Kind::Release) End(false);
        }
    }
    isDelivering = false;
}

SceneObject* Input::PickInSpace(Vec2 point) const {
    const SceneObject* top = TopHit(point);
    const PressHandler* handler = top ? top->Find<PressHandler>() : nullptr;
    // UI on top lets the press through only by a handler that shares it; UI for which no handler
    // is found blocks it.
    const bool reachesSpace = !top || (handler && handler->SharesPresses());
    return reachesSpace && pickInSpace ? Listener<PressHandler>(pickInSpace(point)) : nullptr;
}

void Input::Begin(Vec2 point) {
    isDown = isInside = true;
    touch = {point, TouchPhase::Began};
    event = {.position = point, .pressPosition = point};

    // Targets are picked before any handler runs, so what `OnPointerDown` opens or closes cannot
    // change who gets this press.
    SceneObject* top = TopHit(point);
    pressed = Listener<PressHandler>(top);
    dragged = Listener<DragHandler>(top);
    pressedInSpace = PickInSpace(point);
    Send(pressed, &PressHandler::OnPointerDown, event);
    Send(pressedInSpace, &PressHandler::OnPointerDown, event);
}

void Input::MoveTo(Vec2 point) {
    const Vec2 from = event.position;
    if (point == from) return;
    // A move of 100 gives ceil(100 / 30) = 4 steps: to 25, 50, 75 and the exact end point.
    const int steps = Saturate(std::ceil(std::min(glm::distance(from, point), 1e4f) / MaxDragStep));
    for (int step = 1; step < steps; ++step) StepTo(Lerp(from, point, static_cast<float>(step) / steps));
    StepTo(point);
    touch = {point, TouchPhase::Moved};

    if (pressed && isInside != (Listener<PressHandler>(TopHit(point)) == pressed.Get())) {
        isInside = !isInside;
        Send(pressed, isInside ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit, event);
    }
}

void Input::StepTo(Vec2 point) {
    event.delta = point - event.position;
    event.position = point;
    if (!event.isDragging) {
        // Measured from the press, not from the last event. In moves of 10 along a line, 10 and 20
        // send nothing, while 30 sends `OnBeginDrag` and `OnDrag`, both with a delta of 10.
        if (glm::distance(point, event.pressPosition) < DragThreshold) return;
        event.isDragging = true;
        // A list that starts to scroll takes the press away from the button in it.
        if (dragged && dragged != pressed) Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(dragged, &DragHandler::OnDrag, event);
}

void Input::End(bool canceled) {
    isDown = false;
    touch = {event.position, canceled ? TouchPhase::Canceled : TouchPhase::Ended};
    event.delta = Vec2(0);

    // Settled before `OnPointerUp`, whose handlers may change what lies under the pointer. If both
    // sides are null, `Send` does nothing.
    const bool clicked = !canceled && pressed == Listener<PressHandler>(TopHit(event.position));
    // In space any drag rules out the click, even one that no `DragHandler` heard.
    const bool clickedInSpace = !canceled && !event.isDragging;
    Send(pressed, &PressHandler::OnPointerUp, event);
    if (clicked) Send(pressed, &PressHandler::OnPointerClick, event);
    if (event.isDragging) Send(dragged, &DragHandler::OnEndDrag, event);
    Send(pressedInSpace, &PressHandler::OnPointerUp, event);
    if (clickedInSpace) Send(pressedInSpace, &PressHandler::OnPointerClick, event);
}

}  // namespace quenzel
