#pragma once

#include <initializer_list>
#include <vector>

namespace quenzel {

enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    /// Overshoots a little and settles.
    OutBack,
    /// Draws back a little before it goes.
    InBack,
    /// Stays put, then jumps.
    Hold,
};

/// Maps 0..1 onto 0..1.
float Eased(Ease ease, float t);

/// A value over time, through keys in rising order of time. It is constant before the first and after the last.
class Curve {
public:
    struct Key {
        float time;
        float value;
        /// How the value travels from the previous key to this one.
        Ease ease = Ease::InOut;
    };

    Curve(float constant) : keys{{0, constant}} {}
    Curve(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float At(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace quenzel
