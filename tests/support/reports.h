#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/json.h"

namespace quenzel::test {

/// Reads what the stand-ins have reported to a data folder, a batch at a time.
class Reports {
public:
    explicit Reports(const std::filesystem::path& dataFolder) : path(dataFolder / "analytics.jsonl") {}

    /// One service's reports since the last call, each with "event" and "properties". Those of others are passed over.
    std::vector<Json> Take(std::string_view service = "analytics");
    std::vector<std::string> TakeNames(std::string_view service = "analytics");

private:
    std::filesystem::path path;
    std::size_t bytesTaken = 0;
};

}  // namespace quenzel::test
