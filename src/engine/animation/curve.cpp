/*
 * Evaluates a curve by finding the keys on either side of a time and easing between their values.
 */
#include "engine/animation/curve.h"

#include "base/maths.h"

namespace quenzel {

float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.7f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        // `InBack` turned end for end: at 0.5 that gives -0.0875, so this gives 1.0875.
        case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::Hold: break;
    }
    return t < 1 ? 0 : 1;
}

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than `time`, so the divisor below is above zero even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.value;
    return Lerp(previous.value, next->value, Eased(next->ease, (time - previous.time) / (next->time - previous.time)));
}

}  // namespace quenzel
