#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/bitmap.h"

namespace quenzel {

/// A character's shape as distances from its edge: 0.5 on the edge and more inside.
struct DistanceField {
    /// Pixels to the em.
    static constexpr float Resolution = 60;
    /// The distance, in ems, at which the values reach 0 and 1. It limits the width of outlines.
    static constexpr float Spread = 0.22f;

    /// Empty for a blank.
    Bitmap bitmap;
    /// Where the bitmap lies, in ems from the pen.
    Rect place;
};

/// A font file. All measures are in ems.
class Typeface {
public:
    /// Throws `BadInput` if the asset is missing or no font.
    explicit Typeface(const std::string& asset);
    ~Typeface();

    float CapHeight() const { return capHeight; }
    /// How far the pen moves from `character` to `next`, kerning included. `next` is 0 when nothing follows.
    float Advance(char32_t character, char32_t next);
    DistanceField Trace(char32_t character) const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    std::unordered_map<std::uint64_t, float> advances;
    float capHeight;
};

}  // namespace quenzel
