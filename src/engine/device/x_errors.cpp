/*
 * Swaps in an Xlib error handler that keeps the first error's text and returns, where Xlib's
 * default handler would end the program.
 */
#include "engine/device/x_errors.h"

#include <X11/Xlib.h>

#include <array>

namespace quenzel {
namespace {

using Handler = int (*)(::Display*, XErrorEvent*);

Handler previous = nullptr;
std::string first;

int Keep(::Display* display, XErrorEvent* error) {
    if (first.empty()) {
        std::array<char, 256> text{};
        XGetErrorText(display, error->error_code, text.data(), text.size());
        first = text.data();
    }
    return 0;
}

}  // namespace

XErrorsHeard::XErrorsHeard() {
    first.clear();
    previous = XSetErrorHandler(Keep);
}

XErrorsHeard::~XErrorsHeard() {
    XSetErrorHandler(previous);
}

// The text outlives the object, until the next one clears it.
std::string XErrorsHeard::First() {
    return first;
}

}  // namespace quenzel
