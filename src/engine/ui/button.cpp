/*
 * Turns a click into a sound and a call to the listeners, as long as the button is interactable.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"

namespace quenzel {

Button& Button::OnClick(Action action) {
    onClick.Add(std::move(action));
    return *this;
}

void Button::SetInteractable(bool enable) {
    // Setting the same state again reports nothing.
    if (std::exchange(interactable, enable) != enable) onInteractableChanged(enable);
}

void Button::Click() {
    if (!interactable) return;
    if (!sound.empty()) PlaySound(sound);
    onClick();
}

}  // namespace quenzel
