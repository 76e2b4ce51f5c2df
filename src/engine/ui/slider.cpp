/*
 * Maps a press or drag across the object's width to a value, and the value back to the handle's
 * place.
 */
#include "engine/ui/slider.h"

namespace quenzel {

void Slider::SetValue(float newValue) {
    newValue = std::clamp(newValue, minValue, maxValue);
    if (std::exchange(value, newValue) == newValue) return;
    PlaceHandle();
    onChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect rect = Object().LocalRect();
    if (rect.Width() <= 0) return;
    SetValue(Lerp(minValue, maxValue, (Object().ToLocal(event.position).x - rect.min.x) / rect.Width()));
}

void Slider::PlaceHandle() {
    // An empty range would divide by zero, so the handle then stays where it is.
    if (handle && maxValue > minValue) handle->At({Clamp01((value - minValue) / (maxValue - minValue)), 0.5f});
}

}  // namespace quenzel
