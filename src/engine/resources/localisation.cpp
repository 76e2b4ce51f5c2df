/*
 * Loads the sections of a JSON asset into one flat map and looks texts up in it, replacing tokens
 * at each lookup, so a token set later also changes texts already loaded. The `Assets` service
 * must exist before the constructor runs.
 */
#include "engine/resources/localisation.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/resources/assets.h"

namespace quenzel {

Localisation::Localisation(std::string_view assetName) {
    const Json sections = Assets::Get().ReadJson(assetName);
    if (!sections.is_object()) throw BadInput("{} is not an object of sections", assetName);
    for (const auto& [name, section] : sections.items()) {
        if (!section.is_object()) throw BadInput("{}: the section {} is not an object", assetName, name);
        for (const auto& [key, text] : section.items()) {
            if (!text.is_string()) throw BadInput("{}: {} is not a text", assetName, key);
            if (!texts.emplace(key, AsText(text)).second) throw BadInput("{}: {} is defined twice", assetName, key);
        }
    }
}

std::string Localisation::Lookup(std::string_view key) const {
    const auto found = texts.find(key);
    if (found == texts.end()) {
        Log::Error("There is no text with the key \"{}\"", key);
        return std::string(key);
    }
    std::string text = found->second;
    // Tokens are replaced in the map's order, so a value that holds a token sorted later has that
    // one replaced too.
    for (const auto& [token, value] : tokens) text = ReplaceAll(text, token, value);
    return text;
}

void Localisation::SetToken(std::string_view name, std::string value) {
    // Doubled braces are literal ones: the name "player" is stored as "{player}", just as `Lookup`
    // searches for it.
    tokens[fmt::format("{{{}}}", name)] = std::move(value);
}

std::string Tr(std::string_view key) {
    return Localisation::Get().Lookup(key);
}

}  // namespace quenzel
