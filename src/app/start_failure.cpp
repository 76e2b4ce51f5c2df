/*
 * Reports a failure to start on standard error and, if the surroundings call for it, in a box too.
 * The surroundings are read apart from the decision, which therefore depends on its argument
 * alone.
 */
#include "app/start_failure.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/device/display.h"

namespace quenzel {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

StartSurroundings CurrentSurroundings() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view videoDriver = driver ? driver : "";
    return {.errorsReachATerminal = isatty(STDERR_FILENO) == 1,
            .hasDesktop = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"),
            .drawsOffscreen = videoDriver == "offscreen" || videoDriver == "dummy"};
}

bool ShowsStartFailureInABox(const StartSurroundings& surroundings) {
    return !surroundings.errorsReachATerminal && surroundings.hasDesktop && !surroundings.drawsOffscreen;
}

// Fills each line greedily. At width 10, `one two three four` becomes `one two` and `three four`,
// the latter exactly 10 long. A word longer than the width stays whole.
std::string BrokenIntoLines(std::string_view message, int width) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(message, '\n')) {
        std::string broken;
        bool first = true;
        for (const std::string& word : Split(line, ' ')) {
            if (!first && !broken.empty() && static_cast<int>(broken.size() + 1 + word.size()) > width) {
                lines.push_back(std::exchange(broken, word));
            } else {
                // `first`, not an empty `broken`, decides on the space, so empty words at the
                // start of a line keep its indent.
                if (!first) broken += ' ';
                broken += word;
            }
            first = false;
        }
        // Pushed even when empty, which keeps the blank line between a fault and the options.
        lines.push_back(std::move(broken));
    }
    return Join(lines, "\n");
}

void ReportStartFailure(std::string_view message, std::string_view boxMessage) {
    fmt::print(stderr, "{}\n", message);
    if (!ShowsStartFailureInABox(CurrentSurroundings())) return;
    ShowErrorBox("Quenzel", BrokenIntoLines(boxMessage));
}

}  // namespace quenzel
