/*
 * Turns entries of saved JSON into flags, text lists and numbers checked against a list; a number
 * outside its list is logged and dropped.
 */
#include "state/helpers/saved_json.h"

#include <algorithm>

#include "base/json.h"
#include "base/log.h"

namespace quenzel {

Json ObjectWithRoom(int members) {
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

bool ReadFlag(const Json& object, std::string_view key) {
    const std::string text = AsText(Member(object, key));
    // Judged by its text, so a saved 0 counts as set: "0" is neither empty nor "false".
    return !text.empty() && text != "false";
}

std::vector<std::string> ReadTexts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& entry : AsArray(array)) texts.push_back(AsText(entry));
    return texts;
}

std::optional<int> ReadNumberAmong(const Json& object, std::string_view key, std::string_view record,
                                   const std::vector<int>& numbers) {
    const int number = AsInt(Member(object, key));
    // Only the numbers passed in count, so gaps between them are refused too.
    if (std::ranges::find(numbers, number) != numbers.end()) return number;
    Log::Error("A saved {} holds the unknown \"{}\" {} and is read without it", record, key, number);
    return std::nullopt;
}

}  // namespace quenzel
