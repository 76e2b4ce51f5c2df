/*
 * Counts a displayed number towards each new value. SetText records the value at once and either
 * starts the TickUp routine or writes the text directly, so prevVal is the target even while the
 * display lags behind.
 */
#include "puzzle/turns/tickup_text.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"

namespace quenzel {

void TickupText::SetText(int newValue) {
    constexpr float ShortestCount = 0.001f;
    const std::optional<int> previous = std::exchange(prevVal, newValue);
    if (previous == newValue) return;
    // Two counts must not write the same text in turn.
    StopRoutines();
    if (previous && animatedSpeed >= ShortestCount && Object().IsActiveInScene()) {
        Run(TickUp(*previous, newValue));
    } else {
        text->text = std::to_string(newValue);
    }
}

void TickupText::OnDisable() {
    if (prevVal && text) text->text = std::to_string(*prevVal);
}

Routine TickupText::TickUp(int start, int targetVal) {
    for (float t = 0; t < animatedSpeed; t += FrameTime()) {
        const std::string number = std::to_string(Saturate(Lerp<double>(start, targetVal, t / animatedSpeed)));
        // The tick sounds only when the rounded number changes, not every frame.
        if (std::exchange(text->text, number) != number) PlaySound(tickSound);
        co_await EndOfFrame();
    }
    text->text = std::to_string(targetVal);
}

}  // namespace quenzel
