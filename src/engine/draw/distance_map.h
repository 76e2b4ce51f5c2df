#pragma once

#include <span>
#include <vector>

#include "base/maths.h"

namespace quenzel {

struct Edge {
    Vec2 from;
    Vec2 to;
};

/// How far the pixels around some edges are from the nearest of them. Fills, strokes and outlines of any width, all
/// smooth, can be read from it. Everything is in pixels.
class DistanceMap {
public:
    /// Distances go no further than `reach`. They are negative, but for those inside the outlines if `closed`.
    DistanceMap(std::span<const Edge> edges, float reach, bool closed);

    /// The pixels that it covers: from `Min` up to but not including `Max`.
    glm::ivec2 Min() const { return origin; }
    glm::ivec2 Max() const { return origin + size; }

    /// At a pixel's centre.
    float At(glm::ivec2 pixel) const {
        const glm::ivec2 own = pixel - origin;
        const bool covered = own.x >= 0 && own.y >= 0 && own.x < size.x && own.y < size.y;
        return covered ? distances[own.y * size.x + own.x] : -reach;
    }

private:
    void Approach(Edge edge);

    float reach;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    std::vector<float> distances;
};

}  // namespace quenzel
