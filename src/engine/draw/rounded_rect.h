#pragma once

#include <vector>

#include "base/maths.h"

namespace quenzel {

/// The outline of a rectangle with round corners, and outlines parallel to it.
class RoundedRect {
public:
    /// No point of the true outline lies further than `tolerance` from the straight pieces that stand for it.
    RoundedRect(Rect rect, float radius, float tolerance);

    /// The number of points in each outline.
    int PointCount() const { return 4 * Count(arc); }
    /// A point of the outline that lies `inset` inside the edge, counting counter-clockwise.
    Vec2 Point(int index, float inset) const;

private:
    Vec2 center;
    Vec2 halfSize;
    float radius;
    /// Directions across the top right corner.
    std::vector<Vec2> arc;
};

}  // namespace quenzel
