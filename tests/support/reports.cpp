/*
 * Parses the lines added to the report file since the last call and keeps those of one service.
 */
#include "support/reports.h"

#include "base/files.h"
#include "base/text.h"

namespace quenzel::test {

std::vector<Json> Reports::Take(std::string_view service) {
    if (!std::filesystem::exists(path)) return {};
    const std::string fresh = ReadFile(path).substr(bytesTaken);
    // The count moves past the lines of other services too, so a later call for another service
    // does not get them.
    bytesTaken += fresh.size();

    std::vector<Json> reports;
    for (const std::string& line : Split(fresh, '\n')) {
        if (line.empty()) continue;
        Json report = ParseJson(line, path.string());
        if (AsText(report["service"]) == service) reports.push_back(std::move(report));
    }
    return reports;
}

std::vector<std::string> Reports::TakeNames(std::string_view service) {
    std::vector<std::string> names;
    for (const Json& report : Take(service)) names.push_back(report["event"]);
    return names;
}

}  // namespace quenzel::test
