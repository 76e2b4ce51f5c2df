/*
 * Keeps named shader values in a list that is searched by name; setting a known name replaces its
 * value and keeps its place.
 */
#include "engine/draw/material.h"

namespace quenzel {

void ShaderValues::Set(std::string_view name, Value value) {
    const auto entry = std::ranges::find(entries, name, &Entry::first);
    if (entry == entries.end()) {
        entries.emplace_back(name, std::move(value));
    } else {
        entry->second = std::move(value);
    }
}

float ShaderValues::GetFloat(std::string_view name) const {
    const float* value = Find<float>(name);
    return value ? *value : 0;
}

}  // namespace quenzel
