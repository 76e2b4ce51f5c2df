/*
 * Decides whether a downloaded document offers a newer version than the running one. The versions
 * are compared first, then the text and the link are checked, and the placeholders in the prompt
 * are filled last. A document that does not parse gives no update instead of an exception.
 */
#include "ui/root/soft_update.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/text.h"

namespace quenzel {
namespace {

/// Two to four numbers. As lists they compare the way versions do: 1.2.2 is older than 1.2.2.0.
std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& piece : Split(text, '.')) {
        // Minus one stands for a piece that is no number, so one test turns away those and
        // negative numbers.
        parts.push_back(ParseInt(piece).value_or(-1));
        if (parts.back() < 0) return std::nullopt;
    }
    return parts.size() >= 2 && parts.size() <= 4 ? std::optional(parts) : std::nullopt;
}

bool IsWebOrStoreAddress(std::string_view address) {
    return address.starts_with("https://") || address.starts_with("http://") || address.starts_with("market://");
}

}  // namespace

std::optional<SoftUpdate> ReadSoftUpdate(std::string_view document, std::string_view runningVersion) {
    Json json;
    try {
        json = ParseJson(document, "The update document");
    } catch (const BadInput&) {
        return std::nullopt;
    }
    const auto value = [&json](std::string key) { return AsText(Member(json, key + "Android")); };
    const std::string latest = value("LatestVersion"), link = value("SoftUpdateLink"), text = value("SoftUpdateText");

    // The lists compare number by number, so 1.10 is newer than 1.9. An empty optional is less
    // than a filled one, so an unreadable latest version is never newer.
    const bool isNewer = ParseVersion(latest) > ParseVersion(runningVersion);
    if (!isNewer || text.empty() || !IsWebOrStoreAddress(link)) return std::nullopt;
    return SoftUpdate{link, ReplaceAll(ReplaceAll(text, "{old}", runningVersion), "{new}", latest)};
}

}  // namespace quenzel
