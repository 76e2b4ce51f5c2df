/*
 * Fits the fixed-width screen space into a window and converts window pixels to units.
 */
#include "engine/screen.h"

namespace quenzel {

void Screen::Resize(glm::ivec2 windowPixels) {
    window = glm::max(windowPixels, 1);
    const Vec2 pixels = window;
    // The tighter side decides: a window of 1080 by 2400 gives min(0.75, 0.9375) = 0.75, and so a
    // height of 3200 units.
    pixelsPerUnit = std::min(pixels.x / Width, pixels.y / MinHeight);
    size = {Width, std::round(pixels.y / pixelsPerUnit)};
}

float Screen::Density() const {
    constexpr float WidthInInches = 2.25f;
    return Width / WidthInInches;
}

Rect Screen::Viewport() const {
    const float width = std::round(Width * pixelsPerUnit);
    const float bar = std::floor((static_cast<float>(window.x) - width) / 2);
    return {{bar, 0}, {bar + width, window.y}};
}

Vec2 Screen::FromWindow(Vec2 pixel) const {
    return Vec2(pixel.x - Viewport().min.x, static_cast<float>(window.y) - pixel.y) / pixelsPerUnit;
}

}  // namespace quenzel
