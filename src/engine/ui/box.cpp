/*
 * Draws a rounded box as a set of outlines, each with its own inset, colour and coverage. The grid
 * joins neighbouring outlines and blends between them, and the fan fills what lies within the
 * innermost one. Blur only widens the fade at the edge, so shadows and crisp boxes take the same
 * path.
 */
#include "engine/ui/box.h"

#include "engine/draw/painter.h"
#include "engine/draw/rounded_rect.h"

namespace quenzel {
namespace {

/// An outline at a distance inside the box's edge, and the colour there.
struct Ring {
    float inset;
    bool isBorder;
    float coverage;
};

/// From the outside in. A crisp edge fades over one pixel, which smooths it with no work for the shader.
std::vector<Ring> RingsOf(const BoxStyle& style, float pixel) {
    const bool bordered = style.borderWidth > 0;
    const float fade = std::max(style.blur, pixel);
    std::vector<Ring> rings{{-fade / 2, bordered, 0}};
    // Two more rings bend a wide fade into an S-curve: coverage is 0, 0.14, 0.86 and 1 at -1/2,
    // -1/4, 1/4 and 1/2 of its width.
    if (fade > 4 * pixel) rings.insert(rings.end(), {{-fade / 4, bordered, 0.14f}, {fade / 4, bordered, 0.86f}});
    rings.push_back({fade / 2, bordered, 1});
    if (bordered) {
        // The lower bound keeps the rings in order from the outside in. With a border of 3 and a
        // pixel of 1, border turns to fill between insets 2.5 and 3.5.
        const float inner = std::max(style.borderWidth - pixel / 2, fade / 2);
        rings.insert(rings.end(), {{inner, true, 1}, {inner + pixel, false, 1}});
    }
    return rings;
}

}  // namespace

void PaintBox(Painter& painter, Rect rect, const BoxStyle& style) {
    rect = style.insets.Inside(rect);
    if (rect.Width() <= 0 || rect.Height() <= 0 || !painter.Shows(rect.Grown(Vec2(style.blur)))) return;

    const float pixel = painter.PixelSize();
    const RoundedRect shape(rect, std::max(style.radius, style.blur / 2), std::max(pixel / 5, style.blur / 20));
    std::vector<UiVertex> vertices;
    for (const Ring& ring : RingsOf(style, pixel)) {
        for (int i = 0; i < shape.PointCount(); ++i) {
            const Vec2 point = shape.Point(i, ring.inset);
            // Outer rings lie beyond the rectangle, hence the clamp.
            const float height = Clamp01((point.y - rect.min.y) / rect.Height());
            const Color color = ring.isBorder ? style.border : Lerp(style.bottom, style.top, height);
            vertices.push_back({point, color.WithAlpha(color.a * ring.coverage)});
        }
    }
    painter.Grid(Brush::Solid(), vertices, shape.PointCount(), /*closed=*/true);
    if (style.top.a > 0 || style.bottom.a > 0)
        painter.Fan(Brush::Solid(), std::span(vertices).last(shape.PointCount()));
}

void Box::Paint(Painter& painter, Rect rect) const {
    PaintBox(painter, rect, style);
}

}  // namespace quenzel
