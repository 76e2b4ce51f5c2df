/*
 * Turns edges into a grid of signed distances. Each edge first lowers the squared distances of the
 * pixels near it and, for closed outlines, marks the rows it crosses; a last sweep then takes the
 * roots and chooses the signs.
 */
#include "engine/draw/distance_map.h"

namespace quenzel {

DistanceMap::DistanceMap(std::span<const Edge> edges, float reach, bool closed) : reach(reach) {
    if (edges.empty()) return;
    Rect bounds{edges.front().from, edges.front().from};
    for (const auto& [from, to] : edges) {
        bounds = {glm::min(bounds.min, glm::min(from, to)), glm::max(bounds.max, glm::max(from, to))};
    }
    // The extra pixel on each side keeps every index that `Approach` and the crossings compute
    // within the grid, as neither checks.
    origin = glm::floor(bounds.min - reach - 1.0f);
    size = glm::ivec2(glm::ceil(bounds.max + reach + 1.0f)) - origin;
    distances.assign(size.x * size.y, reach * reach);

    // A pixel is inside if the edges that cross its row further left do not cancel out.
    std::vector<std::int8_t> crossings(distances.size());
    for (const Edge& edge : edges) {
        // After this shift whole numbers are pixel centres.
        const Vec2 from = edge.from - Vec2(origin) - 0.5f, to = edge.to - Vec2(origin) - 0.5f;
        Approach({from, to});
        // The upper end is left out, so a corner shared by two edges counts once: an edge from 1
        // to 3 marks rows 1 and 2. A level edge marks none, which also avoids dividing by zero.
        for (float row = std::ceil(std::min(from.y, to.y)); closed && row < std::max(from.y, to.y); ++row) {
            const float column = std::ceil(Lerp(from.x, to.x, (row - from.y) / (to.y - from.y)));
            crossings[static_cast<int>(row) * size.x + static_cast<int>(column)] += to.y > from.y ? 1 : -1;
        }
    }
    // The sum need not restart at each row, because a closed outline's crossings cancel out along
    // it.
    int turns = 0;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        turns += crossings[i];
        distances[i] = turns != 0 ? std::sqrt(distances[i]) : -std::sqrt(distances[i]);
    }
}

// Lowers the squared distances of the pixels within reach of the edge.
void DistanceMap::Approach(Edge edge) {
    const Vec2 along = edge.to - edge.from;
    // The floor lets an edge of no length act as a point.
    const Vec2 toShare = along / std::max(glm::dot(along, along), 1e-6f);
    const glm::ivec2 first = glm::min(edge.from, edge.to) - reach;
    const glm::ivec2 last = glm::max(edge.from, edge.to) + reach;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 away = Vec2(x, y) - edge.from;
            const Vec2 gap = away - along * Clamp01(glm::dot(away, toShare));
            distances[y * size.x + x] = std::min(distances[y * size.x + x], glm::dot(gap, gap));
        }
    }
}

}  // namespace quenzel
