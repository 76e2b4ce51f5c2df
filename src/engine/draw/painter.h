#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace quenzel {

class Material;
struct Picture;

/// What UI triangles are filled with.
struct Brush {
    static Brush Solid() { return {"ui_solid"}; }
    /// The material, if there is one, must last until the frame is drawn.
    static Brush Textured(std::shared_ptr<const Picture> picture, const Material* material = nullptr);

    bool operator==(const Brush&) const = default;

    std::string_view shader;
    std::shared_ptr<const Picture> picture;
    const Material* material = nullptr;
    /// Whether its picture is the 3D view as it was before any UI was drawn over it.
    bool showsBackdrop = false;
};

/// Shaders get these fields as the attributes 0 to 3.
struct UiVertex {
    Vec2 position;
    Color color;
    /// Counted from the picture's top left.
    Vec2 uv{0};
    Vec2 extra{0};
};

/// The whole of a picture, with `min` at the bottom left as on the screen.
inline constexpr Rect WholePicture{{0, 1}, {1, 0}};

/// Collects a frame's UI triangles in as few batches as keep overlapping things in order. It needs no display.
class Painter {
public:
    /// Its vertices are in screen space, with premultiplied colours.
    struct Batch {
        Brush brush;
        Rect clip;
        Rect bounds;
        std::vector<UiVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    /// From the space that is drawn in to screen space.
    using Transform = glm::mat3x2;

    Painter(Vec2 screenSize, float pixelsPerUnit) : clip{Vec2(0), screenSize}, pixelsPerUnit(pixelsPerUnit) {}

    /// The side of a pixel in the space that is drawn in.
    float PixelSize() const;
    Rect ToScreen(Rect rect) const;
    /// Whether any of the rectangle may show.
    bool Shows(Rect rect) const;

    void Triangles(const Brush& brush, std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices);
    /// A convex polygon, or any other that can be seen whole from its first corner.
    void Fan(const Brush& brush, std::span<const UiVertex> corners);
    /// Joins each row of `rowLength` vertices to the next, and, if `closed`, each row's end to its start.
    void Grid(const Brush& brush, std::span<const UiVertex> vertices, int rowLength, bool closed = false);
    void Quad(const Brush& brush, Rect rect, Rect uv = WholePicture, Color color = White, Vec2 extra = Vec2(0));

    const std::vector<Batch>& Batches() const { return batches; }

    Transform transform{1};
    /// Multiplies every colour.
    Color tint = White;
    /// In screen space.
    Rect clip;
    /// From 0, where colours cover what is behind them, to 1, where they only add light to it.
    float glow = 0;

private:
    Batch& BatchFor(const Brush& brush, Rect bounds);

    float pixelsPerUnit;
    std::vector<Batch> batches;
    std::vector<UiVertex> placed;
    std::vector<std::uint32_t> corners;
};

/// Paints every active canvas.
void PaintCanvases(Painter& painter);

}  // namespace quenzel
