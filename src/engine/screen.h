#pragma once

#include "base/maths.h"
#include "engine/service.h"

namespace quenzel {

/// Screen space: 1440 units wide and at least 2560 high, with the origin at the bottom left and y up. A window taller
/// than 9:16 gets more height, a wider one gets side bars.
class Screen : public Service<Screen> {
public:
    static constexpr float Width = 1440;
    static constexpr float MinHeight = 2560;

    explicit Screen(glm::ivec2 windowPixels) { Resize(windowPixels); }

    void Resize(glm::ivec2 windowPixels);

    Vec2 Size() const { return size; }
    /// The part that no notch or rounded corner covers.
    Rect SafeArea() const { return {Vec2(0, unsafeBottom), size - Vec2(0, unsafeTop)}; }
    /// Units to the inch, taking the screen for a phone's.
    float Density() const;

    glm::ivec2 WindowPixels() const { return window; }
    /// The pixels of the window that the screen fills, counted from the bottom left.
    Rect Viewport() const;
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// From a window pixel counted from the top left.
    Vec2 FromWindow(Vec2 pixel) const;

    float unsafeTop = 0;
    float unsafeBottom = 0;

private:
    glm::ivec2 window;
    Vec2 size;
    float pixelsPerUnit;
};

}  // namespace quenzel
