/*
 * Turns UI shapes into batches of screen space triangles. Quad goes through Fan, and Fan and Grid
 * only work out indices, so each shape ends up in Triangles, which applies the current transform,
 * tint and glow, drops what misses the clip and appends the rest to a batch. Set that state before
 * drawing, since later changes do not reach shapes already added. `placed` and `corners` are
 * scratch lists, refilled on each use.
 */
#include "engine/draw/painter.h"

#include "engine/draw/material.h"

namespace quenzel {
namespace {

/// How many batches back a shape looks for one with its brush.
constexpr int BatchSearchDepth = 12;
// Inside out, so that its union with a first point is just that point. It overlaps nothing, so a
// shape without vertices is dropped.
constexpr Rect NoBounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

bool Overlap(Rect a, Rect b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(Rect a, Rect b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

Brush Brush::Textured(std::shared_ptr<const Picture> picture, const Material* material) {
    return {material ? std::string_view(material->shader) : "ui_picture", std::move(picture), material};
}

float Painter::PixelSize() const {
    constexpr float MinScale = 1e-3f;
    // The determinant is the factor by which areas grow, so its root is a mean scale: 2 by 8
    // counts as 4. The lower limit keeps a flattened transform from dividing by zero.
    const float scale = std::sqrt(std::abs(glm::determinant(glm::mat2(transform))));
    return 1 / (std::max(scale, MinScale) * pixelsPerUnit);
}

Rect Painter::ToScreen(Rect rect) const {
    const Vec2 center = transform * Vec3(rect.Center(), 1);
    // Absolute values give the upright box around a turned rectangle: 10 by 10 turned by 45°
    // reaches about 7.07 from its centre each way.
    const Vec2 reach = (glm::abs(transform[0]) * rect.Width() + glm::abs(transform[1]) * rect.Height()) * 0.5f;
    return {center - reach, center + reach};
}

bool Painter::Shows(Rect rect) const {
    return Overlap(ToScreen(rect), clip);
}

void Painter::Triangles(const Brush& brush, std::span<const UiVertex> vertices,
                        std::span<const std::uint32_t> indices) {
    Rect bounds = NoBounds;
    placed.assign(vertices.begin(), vertices.end());
    for (UiVertex& vertex : placed) {
        vertex.position = transform * Vec3(vertex.position, 1);
        bounds = Union(bounds, {vertex.position, vertex.position});
        const Color color = vertex.color * tint;
        const float alpha = Clamp01(color.a);
        // Glow lowers alpha but not the colours, so less of the background is taken away: white at
        // alpha 0.5 with glow 1 becomes (0.5, 0.5, 0.5, 0), which only adds.
        vertex.color = {color.r * alpha, color.g * alpha, color.b * alpha, alpha * (1 - glow)};
    }
    if (!Overlap(bounds, clip)) return;

    Batch& batch = BatchFor(brush, bounds);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.bounds = Union(batch.bounds, bounds);
    batch.vertices.insert(batch.vertices.end(), placed.begin(), placed.end());
    // Indices count from the shape's own first vertex; in a batch that already holds 8 vertices,
    // index 2 becomes 10.
    for (const std::uint32_t index : indices) batch.indices.push_back(first + index);
}

void Painter::Fan(const Brush& brush, std::span<const UiVertex> vertices) {
    corners.clear();
    // Five corners give 0 1 2, 0 2 3 and 0 3 4; fewer than three give nothing.
    for (std::uint32_t i = 2; i < vertices.size(); ++i) corners.insert(corners.end(), {0, i - 1, i});
    Triangles(brush, vertices, corners);
}

void Painter::Grid(const Brush& brush, std::span<const UiVertex> vertices, int rowLength, bool closed) {
    const auto length = static_cast<std::uint32_t>(rowLength);
    corners.clear();
    for (std::uint32_t row = 0; row + length < vertices.size(); row += length) {
        // Each step joins column i to the one before it. Starting at 0 wraps round to the last
        // column, which closes the row. `rowLength` must be positive, or the outer loop would not
        // advance.
        for (std::uint32_t i = closed ? 0 : 1; i < length; ++i) {
            const std::uint32_t a = row + (i + length - 1) % length, b = row + i;
            corners.insert(corners.end(), {a, b, b + length, a, b + length, a + length});
        }
    }
    Triangles(brush, vertices, corners);
}

void Painter::Quad(const Brush& brush, Rect rect, Rect uv, Color color, Vec2 extra) {
    const UiVertex vertices[] = {{rect.min, color, uv.min, extra},
                                 {{rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y}, extra},
                                 {rect.max, color, uv.max, extra},
                                 {{rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y}, extra}};
    Fan(brush, vertices);
}

// A shape may join an earlier batch as long as it touches nothing that is drawn in between.
Painter::Batch& Painter::BatchFor(const Brush& brush, Rect bounds) {
    for (Batch& batch : batches | std::views::reverse | std::views::take(BatchSearchDepth)) {
        // The match is tested before the overlap, because a shape may overlap the batch it joins:
        // its triangles go in last and so land on top.
        if (batch.brush == brush && batch.clip == clip) return batch;
        if (Overlap(batch.bounds, bounds)) break;
    }
    return batches.emplace_back(Batch{brush, clip, bounds});
}

}  // namespace quenzel
