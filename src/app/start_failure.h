#pragma once

#include <string>
#include <string_view>

namespace quenzel {

/// What decides where a message that stops the start is seen.
struct StartSurroundings {
    bool errorsReachATerminal = true;
    /// DISPLAY or WAYLAND_DISPLAY is set.
    bool hasDesktop = false;
    /// SDL_VIDEODRIVER asks for a video driver that shows nothing.
    bool drawsOffscreen = false;
};

StartSurroundings CurrentSurroundings();

/// A player who started the game from a launcher sees no standard error, so the message goes into a box as well, if
/// there is a desktop to show it on.
bool ShowsStartFailureInABox(const StartSurroundings& surroundings);

/// The message with each line longer than `width` characters broken at its spaces, as the box does not break it.
std::string BrokenIntoLines(std::string_view message, int width = 96);

/// Writes the message to standard error and, when `ShowsStartFailureInABox` says so, shows `boxMessage` in a box and
/// waits for the player to close it.
void ReportStartFailure(std::string_view message, std::string_view boxMessage);
/// The same message in both.
inline void ReportStartFailure(std::string_view message) {
    ReportStartFailure(message, message);
}

}  // namespace quenzel
