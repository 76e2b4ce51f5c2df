/*
 * Parses and writes JSON, and reads values leniently. ParseJson scans the nesting before it lets
 * the library build a tree, and turns the library's exceptions into BadInput. AsInt, AsTime and
 * AsBool lean on AsDouble to convert numbers, truth values and texts. Member, AsArray and AsObject
 * return references, either into the value given or to static empties, so lookups can be chained
 * without checks while the value lives.
 */
#include "base/json.h"

#include <charconv>

#include "base/bad_input.h"
#include "base/maths.h"
#include "base/text.h"

namespace quenzel {
namespace {

/// Copying, comparing and writing a value all recurse, so its depth has to be bounded.
constexpr int MaxDepth = 64;

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // An escaped quote must not end the string, or brackets after it would be counted.
            if (c == '\\') ++at;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    if (IsTooDeep(text)) throw BadInput("{} is nested more than {} levels deep", source, MaxDepth);
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        const std::string_view detail = error.what();
        // Drops the library's bracketed prefix. Without a ']' find gives npos, and npos + 1 is 0,
        // which keeps the whole message.
        throw BadInput("{} is not valid JSON:{}", source, detail.substr(detail.find(']') + 1));
    }
}

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Member(const Json& object, std::string_view key) {
    static const Json Null;
    const auto found = object.find(key);
    return found != object.end() ? *found : Null;
}

bool HasMember(const Json& object, std::string_view key) {
    return object.contains(key);
}

int AsInt(const Json& value) {
    return Saturate(AsDouble(value));
}

std::int64_t AsTime(const Json& value) {
    constexpr std::int64_t Most = std::int64_t{1} << 53;
    // Read as unsigned first: a value of 2^63 or more would turn negative as an int64_t and clamp
    // to the wrong end.
    if (value.is_number_integer() && value.is_number_unsigned()) {
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), Most));
    }
    if (value.is_number_integer()) return std::clamp(value.get<std::int64_t>(), -Most, Most);
    const double number = AsDouble(value);
    return static_cast<std::int64_t>(std::clamp<double>(number, -static_cast<double>(Most), static_cast<double>(Most)));
}

double AsDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    if (!value.is_string()) return 0;

    const std::string_view text = Trim(value.get_ref<const std::string&>());
    double number = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number, so "12px" gives 0. from_chars also accepts "inf" and
    // "nan", which isfinite turns into 0.
    return std::from_chars(text.data(), end, number).ptr == end && std::isfinite(number) ? number : 0;
}

bool AsBool(const Json& value) {
    return AsDouble(value) != 0 || (value.is_string() && ToLower(AsText(value)) == "true");
}

std::string AsText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() || value.is_boolean() ? value.dump() : std::string();
}

const Json& AsArray(const Json& value) {
    static const Json Empty = Json::array();
    return value.is_array() ? value : Empty;
}

const Json& AsObject(const Json& value) {
    static const Json Empty = Json::object();
    return value.is_object() ? value : Empty;
}

}  // namespace quenzel
