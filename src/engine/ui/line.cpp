/*
 * Strokes a path by drawing one fully rounded box for each pair of neighbouring points, reaching
 * half the thickness past both so that the ends overlap into round corners.
 */
#include "engine/ui/line.h"

#include "engine/draw/painter.h"
#include "engine/ui/box.h"

namespace quenzel {

// Each stretch is a pill, turned to lie along it.
void Line::Paint(Painter& painter, Rect) const {
    const Painter::Transform own = painter.transform;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 stretch = points[i] - points[i - 1];
        const Vec2 along = Normalized(stretch);
        // Points that coincide give no direction to turn to.
        if (along == Vec2(0)) continue;
        painter.transform = own * glm::mat3(Vec3(along, 0), Vec3(-along.y, along.x, 0), Vec3(points[i - 1], 1));
        const Rect spine{Vec2(0), Vec2(glm::length(stretch), 0)};
        PaintBox(painter, spine.Grown(Vec2(thickness / 2)), {.radius = BoxStyle::Round});
    }
}

}  // namespace quenzel
