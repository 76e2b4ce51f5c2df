/*
 * Approximates a rectangle with round corners: the constructor stores directions along one
 * corner's arc, and Point mirrors them into all four.
 */
#include "engine/draw/rounded_rect.h"

namespace quenzel {

RoundedRect::RoundedRect(Rect rect, float cornerRadius, float tolerance)
    : center(rect.Center()),
      halfSize(rect.Size() * 0.5f),
      radius(std::max(std::min({cornerRadius, halfSize.x, halfSize.y}), 0.0f)) {
    constexpr int MaxSteps = 40;
    if (radius < tolerance) {
        // The one direction (1, 1) leads right to the corner, which leaves it sharp.
        arc = {Vec2(1)};
        return;
    }
    // A chord over the angle a strays r a² / 8 from its arc.
    const int steps = std::min(Saturate(std::ceil(Pi / 2 / std::sqrt(8 * tolerance / radius))), MaxSteps);
    // Radius 10 with tolerance 0.1 gives 6 steps, so 7 directions and 28 points in all.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Pi / 2 * static_cast<float>(i) / static_cast<float>(steps);
        arc.emplace_back(std::cos(angle), std::sin(angle));
    }
}

Vec2 RoundedRect::Point(int index, float inset) const {
    constexpr Vec2 Quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const int quadrant = index / Count(arc);
    const int step = index % Count(arc);
    // Mirroring reverses the arc in every other quadrant, so it is read backwards there to keep
    // the points counter-clockwise.
    const Vec2 direction = arc[quadrant % 2 == 0 ? step : Count(arc) - 1 - step];
    const float reach = std::max(radius - inset, 0.0f);
    return center + Quadrants[quadrant] * glm::max(halfSize - inset - reach + direction * reach, 0.0f);
}

}  // namespace quenzel
