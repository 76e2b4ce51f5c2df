/*
 * Shrinks the object and shifts its children on a press, and undoes both on release, exit or
 * disabling. An exit leaves `pressed` set, so a finger that slides back in presses again.
 */
#include "ui/widgets/pressed_object_controller.h"

#include "engine/ui/button.h"

namespace quenzel {

void PressedObjectController::OnPressed() {
    // A further press must not record the scale, which is already the pressed one by then.
    if (numDown++ == 0) initialScale = Object().scale;
    Object().scale = initialScale * pressedScale;
    for (SceneObject* child : Object().Children()) {
        child->offset.y -= offsetY;
        sunk.emplace_back(child);
    }
}

void PressedObjectController::OnUnpressed() {
    // One release undoes all presses, and another, such as an up after an exit, does nothing.
    if (std::exchange(numDown, 0) == 0) return;
    // A scale that an animation has set since the press is left to the animation.
    if (Object().scale == initialScale * pressedScale) Object().scale = initialScale;
    for (const Ref<SceneObject>& child : std::exchange(sunk, {})) {
        if (child) child->offset.y += offsetY;
    }
}

void PressedObjectController::OnPointerDown(const PointerEvent&) {
    const Button* button = Object().Find<Button>();
    pressed = !button || button->IsInteractable();
    if (pressed) OnPressed();
}

void PressedObjectController::OnPointerUp(const PointerEvent&) {
    pressed = false;
    OnUnpressed();
}

void PressedObjectController::OnPointerExit(const PointerEvent&) {
    OnUnpressed();
}

void PressedObjectController::OnPointerEnter(const PointerEvent&) {
    if (pressed) OnPressed();
}

}  // namespace quenzel
