#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenzel {

/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view replacement);

/// These change the basic Latin letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// The whole text as a decimal integer; blanks around it are allowed.
std::optional<int> ParseInt(std::string_view text);

/// 1234567 gives "1,234,567".
std::string WithThousands(int number);

/// "a" or "an", whichever goes before the name in English: by the sound it begins with, so "an Angelfish",
/// "a Unicornfish" and "an Hour". Markup before the name, such as "<b>", is passed over.
std::string_view IndefiniteArticle(std::string_view name);
/// The name after its indefinite article: "an Electric Blue Clownfish".
std::string WithIndefiniteArticle(std::string_view name);

/// The characters of UTF-8 text. A malformed byte gives U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// The first `count` characters of UTF-8 text, or all of it if it is shorter.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace quenzel
