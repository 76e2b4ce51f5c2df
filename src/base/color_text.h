#pragma once

#include <optional>
#include <string_view>

#include "base/maths.h"

namespace quenzel {

/// Reads "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

}  // namespace quenzel
