/*
 * Redirects the descriptor itself, so what C libraries write is muted too; if it cannot be
 * duplicated first, nothing changes, as nothing could restore it.
 */
#include "engine/device/quiet_probe.h"

#include <fcntl.h>
#include <unistd.h>

namespace quenzel {

QuietProbe::QuietProbe() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
}

QuietProbe::~QuietProbe() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace quenzel
