#pragma once

#include <string_view>

#include "base/json_fwd.h"

namespace quenzel {

class Driver;

/// Carries out one line of the driver's language; see docs/testing.md. The answer holds "ok", and "error" if it is not.
Json Execute(Driver& driver, std::string_view line);

}  // namespace quenzel
