/*
 * Parses the options, builds the game and its display, and runs the main loop until it ends. A
 * wrong option and a `BadInput` both end in `ReportStartFailure` and a failing exit code.
 */
#include <CLI/CLI.hpp>

#include <random>

#include "app/command_line.h"
#include "app/game.h"
#include "app/start_failure.h"
#include "base/bad_input.h"
#include "engine/device/display.h"
#include "engine/device/main_loop.h"
#include "engine/resources/localisation.h"

int main(int argc, char** argv) {
    using namespace quenzel;

    EngineOptions options{.seed = std::random_device()()};
    CLI::App app("Quenzel: swipe words, earn coins, grow a reef.");
    AddGameOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // The help that was asked for goes to standard output; a wrong option stops the start as bad input does.
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return app.exit(error);
        const OptionFault fault = DescribeOptionFault(app, error);
        ReportStartFailure(fault.message, fault.boxMessage);
        return error.get_exit_code();
    }

    try {
        // Looked up only after parsing, so that --data-dir still works where neither variable is
        // set.
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        // Declared before the display, the game is destroyed after it.
        Game game(options);
        Display display(Tr("GameTitle"), app.count("--size") > 0);
        RunMainLoop(game.engine, display);
    } catch (const BadInput& error) {
        ReportStartFailure(error.what());
        return EXIT_FAILURE;
    }
}
