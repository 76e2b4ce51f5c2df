#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace quenzel {

/// Runs a group of routines on a host, in turn or all at once.
class CoroutineContainer {
public:
    enum class Type { Sequence, Concurrent };

    CoroutineContainer(Component& root, Type t) : type(t), rootObject(root) {}

    void AddCoroutine(Routine routine) { routines.push_back(std::move(routine)); }
    /// Starts the routines that have been added and ends when all have. The container can be filled again.
    Routine WaitForAll();

private:
    Type type;
    Ref<Component> rootObject;
    std::vector<Routine> routines;
};

}  // namespace quenzel
