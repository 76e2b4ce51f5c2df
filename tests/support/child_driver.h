#pragma once

#include <sys/resource.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace quenzel::test {

/// quenzel-drive in a process of its own, which can be killed like a real game.
class ChildDriver {
public:
    /// `fileLimit` caps the size of every file that it writes, as a full disk would.
    explicit ChildDriver(const std::vector<std::string>& arguments, rlim_t fileLimit = RLIM_INFINITY);
    ~ChildDriver();
    ChildDriver(const ChildDriver&) = delete;
    ChildDriver& operator=(const ChildDriver&) = delete;

    void Send(std::string_view lines);
    /// The next answer, or none if the driver gives none within the time.
    std::optional<Json> Answer(std::chrono::milliseconds patience = std::chrono::seconds(60));
    /// Kills it outright, with no chance to save.
    void Kill();
    /// Closes its input and gives its exit status.
    int Finish();
    /// What it has logged so far.
    const std::string& Log();

private:
    int pid = -1;
    int input = -1, output = -1, errors = -1;
    std::string pending, log;
};

}  // namespace quenzel::test
