#pragma once

#include "engine/ui/layout.h"

namespace quenzel {

/// Sizes its object to the text on it: the height of text that wraps, else the width.
class TextFitter : public Layout {
public:
    /// Text that needs more than this shrinks instead.
    explicit TextFitter(float maxLength = 1e4f) : maxLength(maxLength) {}
    void Arrange() override;
    bool PlacesChildren() const override { return false; }

    float maxLength;
};

}  // namespace quenzel
