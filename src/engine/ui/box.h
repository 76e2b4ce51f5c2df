#pragma once

#include "engine/ui/graphic.h"

namespace quenzel {

struct BoxStyle {
    /// A radius that makes a pill or a circle of any box.
    static constexpr float Round = 1e4f;

    /// The ends of a vertical gradient.
    Color top = White;
    Color bottom = top;
    float radius = 0;
    /// Drawn inside the edge.
    float borderWidth = 0;
    Color border = White;
    /// The width over which the edge fades out, for shadows and glows; 0 gives a crisp edge.
    float blur = 0;
    /// Where the box lies in its object's rectangle. Negative insets reach outside.
    Insets insets;
};

void PaintBox(Painter& painter, Rect rect, const BoxStyle& style);

/// A rounded rectangle, sharp at any size.
class Box : public Graphic {
public:
    explicit Box(BoxStyle style = {}) : style(style) {}

    void Paint(Painter& painter, Rect rect) const override;

    BoxStyle style;
};

}  // namespace quenzel
