/*
 * Declares the game's options, words a failed parse for a terminal and for a box, and finds the
 * data folder when no option names one. The options are bound by reference, so parsing itself
 * fills the `EngineOptions`. A bad size is thrown as a `ValidationError`, and so leaves the parse
 * as any other wrong option does.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "base/bad_input.h"
#include "base/text.h"

namespace quenzel {
namespace {

constexpr int LeastSide = 90, MostSide = 8192;

// `540x960` gives 540 and 960. A lone `540` would be both the first part and the last, and `1x2x3`
// has numbers at both ends, so the parts are counted too.
glm::ivec2 ParseSize(const std::string& text) {
    const auto sides = Split(text, 'x');
    const auto width = ParseInt(sides.front()), height = ParseInt(sides.back());
    if (sides.size() != 2 || !width || !height)
        throw CLI::ValidationError("--size", fmt::format("{} is not WIDTHxHEIGHT", text));
    const glm::ivec2 size(*width, *height);
    // Only a size within the limits survives clamping unchanged: 89x960 becomes 90x960 and is
    // refused.
    if (glm::clamp(size, LeastSide, MostSide) != size) {
        throw CLI::ValidationError("--size",
                                   fmt::format("each side of {} must be from {} to {}", text, LeastSide, MostSide));
    }
    return size;
}

}  // namespace

void AddGameOptions(CLI::App& app, EngineOptions& options) {
    app.add_option("--data-dir", options.dataFolder, "The folder that holds the saved game")->type_name("DIR");
    app.add_option("--assets", options.extraAssets, "A folder to lay over the game's assets, file by file")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { options.windowPixels = ParseSize(text); },
           fmt::format("The window's size in pixels, each side from {} to {}", LeastSide, MostSide))
        ->type_name("WxH");
    app.add_flag("--debug", options.debug, "Offer the debug buttons and screens");
}

OptionFault DescribeOptionFault(const CLI::App& app, const CLI::ParseError& error) {
    return {.message = std::string(Trim(CLI::FailureMessage::simple(&app, error))),
            // The options as --help lists them, without the usage line, which a player at a launcher has no use for.
            .boxMessage = fmt::format("{}\n\n{}", error.what(),
                                      Trim(CLI::Formatter().make_groups(&app, CLI::AppFormatMode::Normal)))};
}

std::filesystem::path DefaultDataFolder() {
    for (const auto& [variable, below] : {std::pair("XDG_DATA_HOME", "quenzel"), {"HOME", ".local/share/quenzel"}}) {
        // A variable that is set but empty counts as unset, so the search goes on to HOME.
        if (const char* folder = std::getenv(variable); folder && *folder) return std::filesystem::path(folder) / below;
    }
    throw BadInput("Neither XDG_DATA_HOME nor HOME is set: say where to keep the game with --data-dir");
}

}  // namespace quenzel
