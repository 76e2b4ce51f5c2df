/*
 * Switches between two objects and reports the new state after showing it. Setting the current
 * state again does nothing, and only `Toggle` plays the sound.
 */
#include "ui/widgets/toggle_button.h"

#include "engine/audio/audio.h"

namespace quenzel {

void ToggleButton::SetToggleState(bool on) {
    if (std::exchange(state, on) == on) return;
    ShowState();
    cb(state);
}

void ToggleButton::Toggle() {
    PlaySound("ToggleSwitch");
    SetToggleState(!state);
}

void ToggleButton::ShowState() {
    OnState->SetActive(state);
    OffState->SetActive(!state);
}

}  // namespace quenzel
