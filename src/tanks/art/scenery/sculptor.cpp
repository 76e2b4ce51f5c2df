/*
 * Shapes are made by sampling: a form describes itself as a function from `u` and `v` to a point
 * and a colour, and `Surface` hands that function to `AddSurface`, turning each point into a mesh
 * vertex. On the way it applies the frame and writes the sway, lag and glow of the sculptor it was
 * called on. Copies made by `At`, `Stretched`, `Swaying` and `Glowing` share one mesh and one
 * source of chance, which must both outlive them. Since chance is shared, adding or reordering a
 * call that draws from it changes what is drawn afterwards.
 */
#include "tanks/art/scenery/sculptor.h"

#include <glm/ext/matrix_transform.hpp>

#include "tanks/art/surface.h"

namespace quenzel {
namespace {

constexpr Vec3 Away{0, 0, 1};

// Takes the difference across a short stretch on both sides. `SplineThrough` clamps its share, so
// at either end the stretch is one-sided. A path that stands still there has no direction to
// normalize.
Vec3 Tangent(const std::vector<Vec3>& path, float share) {
    constexpr float Nearby = 0.03f;
    return glm::normalize(SplineThrough(path, share + Nearby) - SplineThrough(path, share - Nearby));
}

}  // namespace

// Needs at least one colour. With three, a share of 0.75 gives place 1.5, halfway from the second
// to the third; at a share of 1 the `min` keeps the second index inside the list.
Color Blend(const Sculptor::Colors& colors, float share) {
    const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - std::floor(place));
}

Sculptor::Sculptor(Mesh& mesh, Random& chance, float size)
    : mesh(&mesh), chance(&chance), size(size), frame(glm::scale(Mat4(1), Vec3(size))) {}

// The position is measured in this sculptor's own frame, so nested calls add up.
Sculptor Sculptor::At(Vec3 position, Vec3 degrees, float scale) const {
    Sculptor moved = *this;
    moved.frame = glm::translate(frame, position);
    // Each turn is multiplied on the right, so the axis that comes last here acts on a point
    // first.
    for (const int axis : {1, 2, 0})
        moved.frame = glm::rotate(moved.frame, glm::radians(degrees[axis]), Vec3(Mat4(1)[axis]));
    return moved.Stretched(Vec3(scale));
}

Sculptor Sculptor::Stretched(Vec3 factors) const {
    Sculptor stretched = *this;
    stretched.frame = glm::scale(frame, factors);
    return stretched;
}

// The lag is drawn once here, so all that is made with this copy moves together.
Sculptor Sculptor::Swaying(float reach) const {
    Sculptor swaying = *this;
    swaying.sway = reach;
    swaying.lag = Any(0, 1.6f);
    return swaying;
}

Sculptor Sculptor::Glowing(float amount) const {
    Sculptor glowing = *this;
    glowing.glow = amount;
    return glowing;
}

// The square root spreads spots evenly over the area: a draw of 0.25 lands at half the radius,
// which leaves a quarter of the spots in the inner quarter of the area.
Vec3 Sculptor::AnySpot(float width, float depth) const {
    const Vec3 direction = Outward(Any(0, 1));
    return direction * std::sqrt(Any(0, 1)) * Vec3(width, 0, depth);
}

void Sculptor::Surface(glm::ivec2 cells, bool closed, const std::function<Point(float u, float v)>& shape) const {
    AddSurface(*mesh, cells, closed, [&](float u, float v) {
        const Point point = shape(u, v);
        const Vec3 position = frame * Vec4(point.position, 1);
        const float height = Clamp01(position.y / size);
        // Height is a share of the whole size, and zero below the origin, so that the foot stays
        // put. With size 40 and a reach of 0.1, the top sways by 4 but a point a quarter of the
        // way up by 0.5. The lag grows with height, so the tip trails the base.
        const Vec4 extra(sway * size * height * std::sqrt(height), lag + height * 3, glow, 0);
        return MeshVertex{.position = position, .color = point.color, .extra = extra};
    });
}

void Sculptor::Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, const Colors& colors,
                    glm::ivec2 cells) const {
    // Carried from ring to ring, so that the tube does not twist.
    Vec3 side = glm::normalize(Vec3(0.13f, 0.21f, 1));
    // `side` changes with each call, so this needs the points ring by ring in the order of `v`.
    // Within a ring the direction is the same and `side` settles. The path must not run along
    // `side`, or nothing is left to normalize.
    Surface(cells, true, [&](float u, float v) {
        const Vec3 along = Tangent(path, v);
        side = glm::normalize(side - along * glm::dot(side, along));
        // A spline can dip below its points: radii of 1, 0, 0, 1 reach -0.125 in the middle, which
        // would turn the ring inside out.
        const Vec2 round = Around(u) * std::max(SplineThrough(radii, v), 0.0f);
        return Point{SplineThrough(path, v) + side * round.x + glm::cross(side, along) * round.y, Blend(colors, v)};
    });
}

// Three steps along four points put the rings on the points themselves, so the ends close as
// shallow cones that stick out by 0.3 of the radius. `from` and `to` must differ.
void Sculptor::Rod(Vec3 from, Vec3 to, float radius, Color color, int sides) const {
    const Vec3 cap = glm::normalize(to - from) * radius * 0.3f;
    Tube({from - cap, from, to, to + cap}, {0, radius, radius, 0}, {color}, {sides, 3});
}

// One row fewer than there are points makes `v` land on each point, so edges in the profile stay
// sharp. It needs at least two points.
void Sculptor::Lathe(const std::vector<Vec2>& profile, const Colors& colors, int sides) const {
    Surface({sides, Count(profile) - 1}, true, [&](float u, float v) {
        const Vec2 point = SplineThrough(profile, v);
        return Point{Outward(u, point.x) + Up * point.y, Blend(colors, v)};
    });
}

void Sculptor::Ring(float radius, float thickness, Color color, glm::ivec2 cells) const {
    // Here `u` runs round the hoop and `v` round its thickness, hence the swapped cells. The half
    // turn puts the seam on the inner side.
    Surface({cells.y, cells.x}, true, [&](float u, float v) {
        const Vec2 round = Around(v + 0.5f) * thickness;
        return Point{Outward(u, radius + round.x) + Up * round.y, color};
    });
}

void Sculptor::Ball(Vec3 center, Vec3 radii, const Colors& colors, int sides) const {
    Surface({sides, sides / 2 + 1}, true, [&](float u, float v) {
        const Vec2 arc = Around(v / 2 - 0.25f);
        return Point{center + (Outward(u, arc.x) + Up * arc.y) * radii, Blend(colors, v)};
    });
}

void Sculptor::Boulder(Vec3 center, Vec3 radii, const Colors& colors, int sides) const {
    const Vec3 seed{Any(0, 9), Any(0, 9), Any(0, 9)};
    Surface({sides, sides / 2}, true, [&](float u, float v) {
        // Starts about 25 degrees below the middle, 0.43 of the radius down, and leaves the
        // underside open.
        const Vec2 arc = Around(Lerp(-0.07f, 0.25f, v));
        const Vec3 direction = Outward(u, arc.x) + Up * arc.y;
        const Vec3 broad = glm::sin(direction * 2.9f + seed), fine = glm::sin(direction * 6.1f + seed * 2.0f);
        // Stays within 0.3 either way, so a radius varies between 0.7 and 1.3 of its length.
        // Bulges are also lighter and take colours from further along the list.
        const float lump = 0.1f * (broad.x + broad.y * broad.z) + 0.05f * (fine.x * fine.y + fine.z);
        return Point{center + direction * radii * (1 + lump), Shaded(Blend(colors, v + lump), 1 + lump * 0.6f)};
    });
}

void Sculptor::Block(Vec3 center, Vec3 half, Color color) const {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Surface({1, 1}, false, [&](float u, float v) {
                Vec3 corner;
                corner[axis] = side;
                // Multiplying by `side` reverses the winding on the opposite face, so that both
                // wind alike seen from outside.
                corner[(axis + 1) % 3] = (2 * v - 1) * side;
                corner[(axis + 2) % 3] = 2 * u - 1;
                return Point{center + corner * half, Shaded(color, 0.96f + 0.05f * corner.y)};
            });
        }
    }
}

// Widths are measured from the middle to the edge, so a width of 2 makes a blade 4 across. The
// edges are pushed away from the viewer by 0.45 of the width. The path should not run straight
// along `Away`, where the cross product has no length.
void Sculptor::Leaf(const std::vector<Vec3>& path, const std::vector<float>& widths, const Colors& colors,
                    glm::ivec2 cells) const {
    Surface(cells, false, [&](float u, float v) {
        const float across = 2 * u - 1, width = std::max(SplineThrough(widths, v), 0.0f);
        const Vec3 side = Normalized(glm::cross(Tangent(path, v), Away));
        const Vec3 fold = Away * std::abs(across) * 0.45f;
        return Point{SplineThrough(path, v) + (side * across + fold) * width, Blend(colors, v)};
    });
}

}  // namespace quenzel
