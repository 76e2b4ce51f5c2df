#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace quenzel {

/// A stroke through points in its object's space, with round ends and corners.
class Line : public Graphic {
public:
    explicit Line(float thickness = 10) : thickness(thickness) {}

    void Paint(Painter& painter, Rect rect) const override;

    std::vector<Vec2> points;
    float thickness;
};

}  // namespace quenzel
