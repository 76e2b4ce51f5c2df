#pragma once

namespace quenzel {

/// Mutes standard error while it lives. The system's sound and display libraries complain there at length while SDL
/// tries them in turn, and the image library about a damaged file, which would bury the one message that matters.
class QuietProbe {
public:
    QuietProbe();
    ~QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

private:
    int original;
};

}  // namespace quenzel
