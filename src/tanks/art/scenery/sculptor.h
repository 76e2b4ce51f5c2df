#pragma once

#include <functional>
#include <vector>

#include "base/random.h"
#include "engine/draw/mesh.h"
#include "tanks/art/spline.h"

namespace quenzel {

/// Adds simple forms to a mesh. It is a small value: `At` and the like give a copy that works somewhere else or in
/// another manner. Lists of points, sizes and colours are followed smoothly from one end of a form to the other.
///
/// A vertex's `extra` holds how far it sways, how far it lags, and how much it glows.
class Sculptor {
public:
    struct Point {
        Vec3 position;
        Color color;
    };

    using Colors = std::vector<Color>;

    /// What is made with a size of 1 comes out `size` units large.
    Sculptor(Mesh& mesh, Random& chance, float size);

    /// Turned by degrees about x, then z, then y.
    Sculptor At(Vec3 position, Vec3 degrees = Vec3(0), float scale = 1) const;
    Sculptor Stretched(Vec3 factors) const;
    /// The top of a thing of size 1 moves by `reach`, at a rhythm of its own.
    Sculptor Swaying(float reach) const;
    Sculptor Glowing(float amount = 1) const;

    float Any(float min, float max) const { return chance->Float(min, max); }
    /// Within a flat ellipse about the origin.
    Vec3 AnySpot(float width, float depth) const;

    /// See `AddSurface`.
    void Surface(glm::ivec2 cells, bool closed, const std::function<Point(float u, float v)>& shape) const;
    void Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, const Colors& colors,
              glm::ivec2 cells = {6, 4}) const;
    /// A tube of one thickness with flat ends.
    void Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 7) const;
    /// Turns a profile of radii and heights about the upright, point for point.
    void Lathe(const std::vector<Vec2>& profile, const Colors& colors, int sides = 12) const;
    /// A hoop about the upright.
    void Ring(float radius, float thickness, Color color, glm::ivec2 cells = {5, 12}) const;
    void Ball(Vec3 center, Vec3 radii, const Colors& colors, int sides = 8) const;
    /// A lumpy dome that is sunk a little into the ground.
    void Boulder(Vec3 center, Vec3 radii, const Colors& colors, int sides = 14) const;
    void Block(Vec3 center, Vec3 half, Color color) const;
    /// A blade that faces the viewer, creased down its middle if `cells` has two columns.
    void Leaf(const std::vector<Vec3>& path, const std::vector<float>& widths, const Colors& colors,
              glm::ivec2 cells = {2, 6}) const;

private:
    Mesh* mesh;
    Random* chance;
    float size;
    Mat4 frame;
    float sway = 0;
    float lag = 0;
    float glow = 0;
};

/// The colour so far along the list.
Color Blend(const Sculptor::Colors& colors, float share);

/// On level ground, so many turns round from +x.
inline Vec3 Outward(float turns, float radius = 1) {
    const Vec2 direction = Around(turns) * radius;
    return {direction.x, 0, direction.y};
}

inline constexpr Vec3 Up{0, 1, 0};

}  // namespace quenzel
