#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/json_fwd.h"

namespace quenzel {

/// An empty object with room for so many members. One that has to grow copies all that it holds.
Json ObjectWithRoom(int members);

/// A saved flag is set by any number, by true, and by any text but "" and "false".
bool ReadFlag(const Json& object, std::string_view key);

std::vector<std::string> ReadTexts(const Json& array);

}  // namespace quenzel
