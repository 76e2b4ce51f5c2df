#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenzel {

struct SoftUpdate {
    std::string link;
    std::string prompt;
};

/// The update that the published document offers to the running version. None if it is not newer, if anything in the
/// document is amiss, or if its link is no web or store address.
std::optional<SoftUpdate> ReadSoftUpdate(std::string_view document, std::string_view runningVersion);

}  // namespace quenzel
