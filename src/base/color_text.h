#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/maths.h"

namespace quenzel {

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);
/// "RRGGBB", for a colour tag.
std::string HexDigits(Color color);

}  // namespace quenzel
