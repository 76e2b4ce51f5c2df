#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "base/bad_input.h"
#include "base/enum.h"
#include "engine/scene/scene_object.h"

namespace quenzel::QuenzelExtensions {

/// Destroys the listed scene objects, or those of the listed components, and empties the list.
template <class T>
void DestroyAndClear(std::vector<Ref<T>>& list) {
    for (const Ref<T>& entry : list) {
        if (!entry) continue;
        if constexpr (std::same_as<T, SceneObject>) {
            entry->Destroy();
        } else {
            entry->Object().Destroy();
        }
    }
    list.clear();
}

/// The value with exactly this name. Throws `BadInput` if there is none.
template <NamedEnum E>
E ToEnum(std::string_view name) {
    if (const auto value = ParseEnum<E>(name)) return *value;
    throw BadInput("\"{}\" is not a known name", name);
}

}  // namespace quenzel::QuenzelExtensions
