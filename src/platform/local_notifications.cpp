/*
 * Formats a wall-clock time as if it were UTC, so no time zone shifts it.
 */
#include "platform/local_notifications.h"

#include <fmt/chrono.h>

namespace quenzel {

std::string WallClockText(std::chrono::local_seconds time) {
    return fmt::format("{:%F %T}", fmt::gmtime(static_cast<std::time_t>(time.time_since_epoch().count())));
}

}  // namespace quenzel
