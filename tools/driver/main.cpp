/*
 * Reads commands from standard input until it ends, running them on a single driver, so each finds
 * the game as the last one left it. A failed command does not stop the run, but makes the exit
 * code a failure.
 */
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/command_line.h"
#include "base/json.h"
#include "base/text.h"
#include "driver/commands.h"
#include "driver/driver.h"

int main(int argc, char** argv) {
    using namespace quenzel;

    EngineOptions options;
    std::int64_t now = Driver::DefaultStart.time_since_epoch().count();
    CLI::App app("Plays Quenzel by commands from standard input, one a line, and answers each with a line of JSON.");
    AddGameOptions(app, options);
    app.add_option("--seed", options.seed, "The seed of all chance");
    app.add_option("--now", now, "The time to start at, in seconds since 1970")->type_name("EPOCH");
    CLI11_PARSE(app, argc, argv);
    options.simulatedStart = std::chrono::sys_seconds(std::chrono::seconds(now));

    try {
        Driver driver(options);
        bool allOk = true;
        for (std::string line; std::getline(std::cin, line);) {
            if (Trim(line).empty()) continue;
            const Json answer = Execute(driver, line);
            allOk &= AsBool(answer["ok"]);
            // std::endl flushes, so a program that waits for each answer before sending its next
            // command gets it at once.
            std::cout << WriteJson(answer) << std::endl;
        }
        // Errors of commands have already become answers in Execute; what is caught below is
        // chiefly a game that fails to start.
        return allOk ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
