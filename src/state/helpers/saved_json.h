#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/json_fwd.h"

namespace quenzel {

/// An empty object with room for so many members. One that has to grow copies all that it holds.
Json ObjectWithRoom(int members);

/// A saved flag is set by any number, by true, and by any text but "" and "false".
bool ReadFlag(const Json& object, std::string_view key);

std::vector<std::string> ReadTexts(const Json& array);

/// The saved number under the key when it is one of these, else none, with an error that names the key, the number
/// and the record that holds them.
std::optional<int> ReadNumberAmong(const Json& object, std::string_view key, std::string_view record,
                                   const std::vector<int>& numbers);

/// A saved number that stands for a value of `E`; none when it stands for no value, which is logged.
template <NamedEnum E>
std::optional<E> ReadEnumNumber(const Json& object, std::string_view key, std::string_view record) {
    std::vector<int> numbers;
    for (const E value : ValuesOf<E>()) numbers.push_back(static_cast<int>(value));
    const std::optional<int> number = ReadNumberAmong(object, key, record, numbers);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

}  // namespace quenzel
