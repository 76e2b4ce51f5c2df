/*
 * Draws a picture as a plain quad, a nine-slice grid, a partly filled quad or sector, or a shape
 * with rounded corners. Image::Paint finds the picture, gives up if there is none or no room, and
 * picks the path by mode; the corner radius counts only for Fit and Stretch. Texture coordinates
 * run downwards and positions upwards, so the helpers turn y over.
 */
#include "engine/ui/image.h"

#include "engine/draw/painter.h"
#include "engine/draw/pictures.h"
#include "engine/draw/rounded_rect.h"

namespace quenzel {
namespace {

/// A vertex of a picture that is stretched over `rect`.
UiVertex VertexAt(Vec2 point, Rect rect, float alpha = 1) {
    return {point, White.WithAlpha(alpha), Vec2(point.x - rect.min.x, rect.max.y - point.y) / rect.Size()};
}

void PaintRounded(Painter& painter, const Brush& brush, Rect rect, float radius) {
    const float pixel = painter.PixelSize();
    const RoundedRect shape(rect, radius, pixel / 5);
    std::vector<UiVertex> vertices;
    // One ring is clear, half a pixel outside the edge, and one is opaque, half a pixel inside,
    // which smooths the edge.
    for (const float alpha : {0.0f, 1.0f}) {
        for (int i = 0; i < shape.PointCount(); ++i) {
            vertices.push_back(VertexAt(shape.Point(i, (alpha - 0.5f) * pixel), rect, alpha));
        }
    }
    painter.Grid(brush, vertices, shape.PointCount(), /*closed=*/true);
    painter.Fan(brush, std::span(vertices).last(shape.PointCount()));
}

void PaintSliced(Painter& painter, const Brush& brush, Rect rect, Insets border) {
    const Vec2 pixels = brush.picture->size;
    // Borders too large for the rectangle shrink to share it: 40 and 40 in a width of 60 give
    // 0.75, so 30 each. The bound of 1 avoids dividing by zero when there is no border.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(border.Total(), 1.0f), 1.0f);
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    const Vec2 places[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 cuts[] = {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};

    std::vector<UiVertex> vertices;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) vertices.push_back({{places[x].x, places[y].y}, White, {cuts[x].x, 1 - cuts[y].y}});
    }
    painter.Grid(brush, vertices, 4);
}

void PaintSector(Painter& painter, const Brush& brush, Rect rect, float amount) {
    const auto onEdge = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
        // Moves the point from a circle out to the square around it: an eighth of a turn goes from
        // (0.71, 0.71) to (1, 1).
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return VertexAt(rect.Center() + onSquare * rect.Size() * 0.5f, rect);
    };
    std::vector vertices{VertexAt(rect.Center(), rect), onEdge(0)};
    // Corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn, and the fan needs a vertex at each one it
    // passes. An amount of 0.5 passes the first two.
    for (float corner = 0.125f; corner < amount; corner += 0.25f) vertices.push_back(onEdge(corner));
    vertices.push_back(onEdge(amount));
    painter.Fan(brush, vertices);
}

void PaintFilled(Painter& painter, const Brush& brush, Rect rect, Image::FillMethod method, float amount) {
    if (method == Image::FillMethod::Radial) return PaintSector(painter, brush, rect, amount);
    const Vec2 share = method == Image::FillMethod::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
    // Picture and quad are cut by the same share, so nothing is squeezed.
    painter.Quad(brush, {rect.min, rect.min + rect.Size() * share}, {{0, 1}, {share.x, 1 - share.y}});
}

}  // namespace

Rect FitInside(Rect rect, Vec2 shape) {
    // The smaller ratio decides: 200 by 100 in a square of 100 becomes 100 by 50.
    const Vec2 size = shape * std::min(rect.Width() / shape.x, rect.Height() / shape.y);
    return Rect{rect.Center(), rect.Center()}.Grown(size * 0.5f);
}

void Image::Paint(Painter& painter, Rect rect) const {
    const Brush brush = Brush::Textured(Pictures::Get().Find(picture), material.get());
    if (!brush.picture || rect.Width() <= 0 || rect.Height() <= 0) return;

    if (mode == Mode::Fit) rect = FitInside(rect, brush.picture->size);
    if (mode == Mode::Sliced) {
        PaintSliced(painter, brush, rect, border);
    } else if (mode == Mode::Filled) {
        PaintFilled(painter, brush, rect, fillMethod, Clamp01(fillAmount));
    } else if (cornerRadius > 0) {
        PaintRounded(painter, brush, rect, cornerRadius);
    } else {
        painter.Quad(brush, rect);
    }
}

}  // namespace quenzel
