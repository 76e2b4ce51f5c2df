/*
 * Splits, trims, converts and decodes text without regard to locale. Trim and FirstCharacters
 * return views into their argument, so the caller keeps that text alive; the functions that build
 * text return strings of their own. DecodeUtf8 and FirstCharacters tell a character's first byte
 * from its continuation bytes, while the letter functions leave bytes outside A to Z and a to z
 * alone.
 */
#include "base/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>

namespace quenzel {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsContinuation(char byte) {
    // Bytes after the first in a UTF-8 character have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

std::string ShiftRange(std::string_view text, char first, char last, char newFirst) {
    std::string result(text);
    for (char& c : result) {
        if (c >= first && c <= last) c = static_cast<char>(c - first + newFirst);
    }
    return result;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // The rest after the last separator: "a,,b" gives "a", "" and "b", and empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view replacement) {
    std::string result;
    // The search goes on behind each match, so a replacement that contains the token is not
    // replaced again. An empty token would match forever and is ruled out.
    for (std::size_t at; !token.empty() && (at = text.find(token)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + token.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return ShiftRange(text, 'a', 'z', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftRange(text, 'A', 'Z', 'a');
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early, as at the "x" of "12x", counts as failure just like overflow.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string WithThousands(int number) {
    std::string digits = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion doesn't move the places still to come; firstDigit
    // keeps -123456 from becoming "-,123,456".
    for (int at = static_cast<int>(digits.size()) - 3; at > firstDigit; at -= 3) digits.insert(at, 1, ',');
    return digits;
}

std::string_view IndefiniteArticle(std::string_view name) {
    // Beginnings whose first letter is not the first sound.
    constexpr std::string_view SpokenWithAConsonant[] = {"eu", "ewe", "one", "once", "uni", "usa", "use", "usu", "uti"};
    constexpr std::string_view SpokenWithAVowel[] = {"heir", "honest", "honor", "honour", "hour"};

    while (name.starts_with('<') && name.find('>') != std::string_view::npos) name.remove_prefix(name.find('>') + 1);
    const std::string start = ToLower(name.substr(0, 6));
    const auto begins = [&start](std::string_view beginning) { return start.starts_with(beginning); };
    // The exceptions go before the vowel rule: "hour" gives "an", "unicorn" gives "a".
    if (std::ranges::any_of(SpokenWithAVowel, begins)) return "an";
    if (std::ranges::any_of(SpokenWithAConsonant, begins)) return "a";
    return !start.empty() && std::string_view("aeiou").find(start[0]) != std::string_view::npos ? "an" : "a";
}

std::string WithIndefiniteArticle(std::string_view name) {
    return std::string(IndefiniteArticle(name)) + ' ' + std::string(name);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones give the length: 0 for ASCII, 2 for the bytes C3 A9, whose payloads 3
        // and 29 (hex) join to E9.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length - 1;
        for (; missing > 0 && at < text.size() && IsContinuation(text[at]); --missing) {
            character = character << 6 | (text[at++] & 0x3F);
        }
        // Length 1 is a stray continuation byte. A sequence cut short gives one replacement, and
        // the byte that broke it is read anew as a first byte.
        characters += length == 1 || length > 4 || missing > 0 ? ReplacementCharacter : character;
    }
    return characters;
}

std::string_view FirstCharacters(std::string_view text, int count) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Cuts only before a first byte, so no character is split; a count of 0 or less gives an
        // empty text.
        if (!IsContinuation(text[at]) && count-- <= 0) return text.substr(0, at);
    }
    return text;
}

}  // namespace quenzel
