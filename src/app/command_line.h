#pragma once

#include <filesystem>

#include "engine/engine.h"

namespace CLI {
class App;
}

namespace quenzel {

/// Adds --data-dir, --assets, --size and --debug, which write into `options`.
void AddGameOptions(CLI::App& app, EngineOptions& options);

/// `$XDG_DATA_HOME/quenzel`. Throws `BadInput` if neither that nor `$HOME` is set.
std::filesystem::path DefaultDataFolder();

}  // namespace quenzel
