#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"

namespace quenzel {

/// A stretch of text in one style, or a picture set in the line.
struct TextRun {
    std::string text;
    std::string icon;
    Font font;
    std::optional<Color> color;
};

/// Splits text at the tags that `Text` knows.
std::vector<TextRun> ParseRichText(std::string_view text, Font font);

}  // namespace quenzel
