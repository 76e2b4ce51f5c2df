#include "state/helpers/saved_json.h"

#include "base/json.h"

namespace quenzel {

Json ObjectWithRoom(int members) {
    Json object = Json::object();
    object.get_ref<Json::object_t&>().reserve(members);
    return object;
}

bool ReadFlag(const Json& object, std::string_view key) {
    const std::string text = AsText(Member(object, key));
    return !text.empty() && text != "false";
}

std::vector<std::string> ReadTexts(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& entry : AsArray(array)) texts.push_back(AsText(entry));
    return texts;
}

}  // namespace quenzel
