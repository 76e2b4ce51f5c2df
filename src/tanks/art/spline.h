#pragma once

#include <span>
#include <vector>

#include "base/maths.h"

namespace quenzel {

/// The smooth curve from `b` to `c`, given the points before and after them.
template <class T>
T SplineBetween(const T& a, const T& b, const T& c, const T& d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// The smooth curve through the points, which it meets at even steps of `share` from 0 to 1.
template <class T>
T SplineThrough(const std::vector<T>& points, float share) {
    const int last = Count(points) - 1;
    const float place = Clamp01(share) * static_cast<float>(last);
    const int index = std::max(std::min(static_cast<int>(place), last - 1), 0);
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    return SplineBetween(at(-1), at(0), at(1), at(2), place - static_cast<float>(index));
}

/// How far `index` is along `count` steps.
constexpr float Share(int index, int count) {
    return static_cast<float>(index) / static_cast<float>(count);
}

/// The unit vector so many turns counter-clockwise from +x.
inline Vec2 Around(float turns) {
    return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)};
}

/// Darker below 1 and lighter above it.
constexpr Color Shaded(Color color, float light) {
    return {color.r * light, color.g * light, color.b * light, color.a};
}

}  // namespace quenzel
