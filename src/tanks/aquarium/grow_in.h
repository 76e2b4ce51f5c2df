#pragma once

#include <utility>
#include <vector>

#include "base/random.h"

namespace quenzel {

/// When one part of a decoration grows, in seconds.
struct GrowthSpan {
    /// The share of its full size at that time.
    float SizeAt(float time) const;

    float start = 0;
    float end = 0;
};

/// The parts that are on screen grow one after another, in a shuffled order and ever faster. The rest grow all along.
std::vector<GrowthSpan> PlanGrowth(const std::vector<bool>& isOnScreen);

/// Leaves no element where it was.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()) - 1; n > 0; --n) std::swap(list[n], list[RandomInt(0, n)]);
}

}  // namespace quenzel
