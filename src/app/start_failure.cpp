#include "app/start_failure.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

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

void ReportStartFailure(std::string_view message, std::string_view boxMessage) {
    fmt::print(stderr, "{}\n", message);
    if (!ShowsStartFailureInABox(CurrentSurroundings())) return;
    ShowErrorBox("Quenzel", std::string(boxMessage));
}

}  // namespace quenzel
