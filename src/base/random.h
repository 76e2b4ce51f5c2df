#pragma once

#include <cstdint>

namespace quenzel {

/// A small generator that gives the same numbers for the same seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// The generator behind every chance in the game. Decoration that depends on drawing brings a generator of its own.
    static Random& Shared();

    std::uint64_t Bits();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Int(int min, int max);
    /// From `min` to `max`, both included.
    float Float(float min, float max);

private:
    std::uint64_t state;
};

inline int RandomInt(int min, int max) {
    return Random::Shared().Int(min, max);
}

inline float RandomFloat(float min, float max) {
    return Random::Shared().Float(min, max);
}

}  // namespace quenzel
