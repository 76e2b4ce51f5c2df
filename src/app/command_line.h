#pragma once

#include <filesystem>
#include <string>

#include "engine/engine.h"

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace quenzel {

/// Adds --data-dir, --assets, --size and --debug, which write into `options`.
void AddGameOptions(CLI::App& app, EngineOptions& options);

/// What a wrong option stops the start with: on standard error, the fault and how to see the options; in a box, for a
/// player who may have started the game from a launcher and so cannot run it with --help, the fault and the options.
struct OptionFault {
    std::string message;
    std::string boxMessage;
};
OptionFault DescribeOptionFault(const CLI::App& app, const CLI::ParseError& error);

/// `$XDG_DATA_HOME/quenzel`. Throws `BadInput` if neither that nor `$HOME` is set.
std::filesystem::path DefaultDataFolder();

}  // namespace quenzel
