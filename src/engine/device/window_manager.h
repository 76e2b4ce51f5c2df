#pragma once

struct SDL_Window;

namespace quenzel {

/// Whether a window manager may frame the window: false only where its X display plainly has none, as a bare X
/// server has. A window manager that follows the desktop's common conventions names a window of its own on the root
/// window, and names that window again on itself.
bool MayHaveWindowManager(SDL_Window* window);

}  // namespace quenzel
