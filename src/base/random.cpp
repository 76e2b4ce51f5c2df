/*
 * Draws whole and fractional numbers from a 64-bit state that each call to Bits moves on, so
 * results depend on the order of calls.
 */
#include "base/random.h"

namespace quenzel {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

// The SplitMix64 sequence.
std::uint64_t Random::Bits() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

int Random::Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span can reach 2^32 - 1, too much for an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float Random::Float(float min, float max) {
    // A float holds 24 bits exactly, so the quotient can reach 1 and max can be drawn.
    constexpr std::uint64_t Largest = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Bits() & Largest) / Largest);
}

}  // namespace quenzel
