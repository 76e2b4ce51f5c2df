#include "engine/device/window_manager.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>

namespace quenzel {
namespace {

/// The window that a window's property names, if it names one.
std::optional<::Window> NamedWindow(::Display* display, ::Window on, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, on, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                                         &data) == Success;
    std::optional<::Window> named;
    if (read && type == XA_WINDOW && format == 32 && count == 1) named = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    return named;
}

}  // namespace

bool MayHaveWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    ::Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const std::optional<::Window> named = NamedWindow(display, DefaultRootWindow(display), check);
    // A window manager that has ended leaves the root's property behind, naming a window that is gone with it.
    return named && NamedWindow(display, *named, check) == named;
}

}  // namespace quenzel
