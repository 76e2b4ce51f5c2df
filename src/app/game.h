#pragma once

#include "engine/engine.h"
#include "platform/platform.h"

namespace quenzel {

/// One run of the game. Making it loads the design and asks for the first scene; the engine's frames do the rest.
class Game {
public:
    /// Throws `BadInput` if the data folder, the design or the puzzles cannot be used. The save is then left alone.
    explicit Game(EngineOptions options);
    ~Game();

    Engine engine;
    Platform platform;
};

}  // namespace quenzel
