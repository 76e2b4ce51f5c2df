#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/maths.h"
#include "base/random.h"
#include "engine/scene/ref.h"

namespace quenzel {

class Animator;

/// A weighted choice made in one pass: the last candidate for which `Offer` is true wins.
class RunningChoice {
public:
    bool Offer(int weight) {
        total = SaturatingAdd(total, weight);
        return RandomInt(0, total) < weight;
    }

private:
    int total = 0;
};

namespace OrvUtils {

// These do nothing unless the animator exists and is active and enabled.
void SetAnimatorTrigger(const Ref<Animator>& animator, std::string_view name);
void SetAnimatorBool(const Ref<Animator>& animator, std::string_view name, bool value);
void SetAnimatorInt(const Ref<Animator>& animator, std::string_view name, int value);
void SetAnimatorFloat(const Ref<Animator>& animator, std::string_view name, float value);

/// Draws a value with a chance in proportion to its weight; none when no weight is above 0.
template <class T>
std::optional<T> GetRandomWeightedValue(const std::vector<std::pair<int, T>>& weights) {
    int total = 0;
    for (const auto& entry : weights) total = SaturatingAdd(total, std::max(entry.first, 0));

    int draw = RandomInt(0, total);
    for (const auto& [weight, value] : weights) {
        draw -= std::max(weight, 0);
        if (draw < 0) return value;
    }
    return std::nullopt;
}

}  // namespace OrvUtils
}  // namespace quenzel
