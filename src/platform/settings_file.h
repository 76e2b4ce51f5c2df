#pragma once

#include "base/bad_input.h"
#include "base/enum.h"
#include "base/json.h"
#include "engine/resources/assets.h"

namespace quenzel {

inline constexpr std::string_view ServicesFile = "design/services.json";

/// Gives what `read` makes of a JSON asset. Any complaint of its own becomes a `BadInput` that names the file.
template <class Read>
auto ReadSettingsFile(std::string_view name, Read read) {
    const Json file = Assets::Get().ReadJson(name);
    try {
        return read(file);
    } catch (const BadInput& error) {
        throw BadInput("{}: {}", name, error.what());
    }
}

/// A member that must be there and be a `T`.
template <class T>
T Required(const Json& object, const char* key) {
    try {
        if constexpr (NamedEnum<T>) {
            return ParseEnum<T>(object.at(key).template get<std::string>()).value();
        } else {
            return object.at(key).template get<T>();
        }
    } catch (const std::exception&) {
        throw BadInput("\"{}\" is missing or has a value that it cannot have", key);
    }
}

}  // namespace quenzel
