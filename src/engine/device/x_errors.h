#pragma once

#include <string>

namespace quenzel {

/// While it lives, an error that the X server reports to the window library is kept, and does not end the game. Xlib's
/// own handler ends the process at the first one, before the game can say why it cannot start: as when the window
/// library asks the server for an OpenGL context that it cannot make (over a remote display, or with no driver).
class XErrorsHeard {
public:
    XErrorsHeard();
    ~XErrorsHeard();
    XErrorsHeard(const XErrorsHeard&) = delete;
    XErrorsHeard& operator=(const XErrorsHeard&) = delete;

    /// The first error heard, in Xlib's words, or nothing.
    static std::string First();
};

}  // namespace quenzel
