#pragma once

#include <memory>

#include "state/design/design_values.h"
#include "state/puzzles/puzzle_manager.h"

namespace quenzel {

class SceneObject;

/// The design and the puzzles, read and checked against each other.
struct GameData {
    DesignValues design;
    PuzzleCatalogue puzzles;
};

/// Call this before loading the first scene. Throws `BadInput` naming the file and the item at fault.
std::shared_ptr<GameData> LoadGameData();

/// Adds and wakes `DesignInformation`, `UXState` and `UserState`, which come first in the first scene. The saved game
/// loads in the start step, after the rest of that scene has woken.
void AddStateSingletons(SceneObject& root, std::shared_ptr<GameData> data);

}  // namespace quenzel
