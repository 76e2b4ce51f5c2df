#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json_fwd.h"

namespace quenzel {

/// Throws `BadInput` naming `source` if the text is malformed or nested absurdly deep.
Json ParseJson(std::string_view text, std::string_view source);

/// One line without blanks. Bytes that are not UTF-8 are replaced, so this never fails.
std::string WriteJson(const Json& value);

// Lenient reading: nothing here throws. Numbers, truth values and texts convert into each other, and whatever is
// missing or does not convert reads as zero, false or empty.

/// The member, or null when it is missing or `object` is no object.
const Json& Member(const Json& object, std::string_view key);
bool HasMember(const Json& object, std::string_view key);

/// Saturates, and cuts a fraction toward zero.
int AsInt(const Json& value);
/// A time in seconds: saturates at 2^53 either way, beyond which a number of JSON is no longer exact.
std::int64_t AsTime(const Json& value);
double AsDouble(const Json& value);
bool AsBool(const Json& value);
std::string AsText(const Json& value);
/// The value if it is an array, else an empty one.
const Json& AsArray(const Json& value);
/// The value if it is an object, else an empty one.
const Json& AsObject(const Json& value);

}  // namespace quenzel
