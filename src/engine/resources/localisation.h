#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>

#include "base/text.h"
#include "engine/service.h"

namespace quenzel {

/// The texts that the player reads, by key.
class Localisation : public Service<Localisation> {
public:
    /// Reads an asset that holds an object of sections, each an object of texts. Sections only keep the file tidy: a
    /// key is unique across them. Throws `BadInput` for a malformed file.
    explicit Localisation(std::string_view assetName);

    bool Has(std::string_view key) const { return texts.contains(key); }
    /// The text, with the run-time tokens put in. An unknown key is logged and stands for itself.
    std::string Lookup(std::string_view key) const;
    /// From now on "{name}" in any text reads as the value.
    void SetToken(std::string_view name, std::string value);

private:
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::string> tokens;
};

/// The localised text of a key.
std::string Tr(std::string_view key);

/// Puts the values in place of "{0}", "{1}" and so on.
template <class... Values>
std::string FillIn(std::string text, const Values&... values) {
    int index = 0;
    ((text = ReplaceAll(text, fmt::format("{{{}}}", index++), fmt::to_string(values))), ...);
    return text;
}

/// The localised text of a key, filled in with the values.
template <class... Values>
std::string Tr(std::string_view key, const Values&... values) {
    return FillIn(Tr(key), values...);
}

}  // namespace quenzel
