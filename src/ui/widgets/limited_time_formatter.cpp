/*
 * Rewrites a countdown text on every update from the time left until `EndTime`. `TimePart` chooses
 * between no time, the running time and the expired text, and raises the event on reaching the
 * end.
 */
#include "ui/widgets/limited_time_formatter.h"

#include "engine/resources/localisation.h"
#include "state/helpers/zot_time.h"

namespace quenzel {
namespace {

constexpr int Minute = 60, Hour = 60 * Minute, Day = 24 * Hour, Year = 365 * Day;

constexpr std::pair<std::int64_t, const char*> TimeUnits[] = {
    {Year, "y"}, {30 * Day, "mo"}, {7 * Day, "wk"}, {Day, "d"}, {Hour, "h"}, {Minute, "m"},
};

}  // namespace

std::string LimitedTimeFormatter::getNextFormatTimeTerm(std::int64_t& secondsAgo) {
    if (secondsAgo <= 0 || secondsAgo > 10 * Year) return {};
    for (const auto& [length, suffix] : TimeUnits) {
        // With three terms, 90,061 seconds give "1d", "1h" and "1m", and the last second is
        // dropped. Units that would be zero are skipped: 86,465 gives "1d 1m 5s".
        if (secondsAgo > length)
            return fmt::format("{}{}", std::exchange(secondsAgo, secondsAgo % length) / length, suffix);
    }
    return fmt::format("{}s", std::exchange(secondsAgo, 0));
}

std::string LimitedTimeFormatter::formatTime(std::int64_t secondsAgo, int numTerms) {
    std::vector<std::string> terms;
    while (Count(terms) < numTerms) {
        std::string term = getNextFormatTimeTerm(secondsAgo);
        if (term.empty()) break;
        terms.push_back(std::move(term));
    }
    return Join(terms, " ");
}

std::string LimitedTimeFormatter::formatTimeColons(std::int64_t secondsAgo) {
    return fmt::format("{}:{:02}:{:02}", secondsAgo / Hour, secondsAgo % Hour / Minute, secondsAgo % Minute);
}

std::int64_t LimitedTimeFormatter::SecondsLeft() const {
    return std::max<std::int64_t>(EndTime - ZotTime::CurrentClientTime(), 0);
}

void LimitedTimeFormatter::UpdateText() {
    Text& text = Object().Get<Text>();
    // Comes before the format is read, so a format set by an expiry handler already counts in this
    // update.
    const std::string time = TimePart(text);
    // Emptying the key means it is translated once, until a new one is set.
    if (!formatToken.empty()) formatText = Tr(std::exchange(formatToken, {}));
    text.text = ReplaceAll(formatText, "{time}", time);
}

std::string LimitedTimeFormatter::TimePart(Text& text) {
    if (EndTime == 0) return {};
    if (const std::int64_t seconds = SecondsLeft(); seconds > 0) {
        hasEnded = false;
        return ColonFormat ? formatTimeColons(seconds) : formatTime(seconds, Units);
    }
    // The flag is set before the handlers run, and cleared once time is left again, so a later
    // `EndTime` can expire anew.
    if (!std::exchange(hasEnded, true)) OnTimerExpired(text);
    return ExpiredText.empty() ? Tr(ExpiredToken) : ExpiredText;
}

}  // namespace quenzel
