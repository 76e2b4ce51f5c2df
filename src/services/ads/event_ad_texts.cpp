/*
 * Turns the seconds an event has left into the two lines of its advert, filling both patterns with
 * the same number and unit.
 */
#include "services/ads/event_ad_texts.h"

#include "engine/resources/localisation.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"

namespace quenzel {

std::pair<std::string, std::string> EventDaysLeftTexts(std::string firstPattern, std::string secondPattern,
                                                       std::int64_t secondsLeft) {
    constexpr const char* Words[] = {"ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN"};
    const int days = Saturate(static_cast<double>(secondsLeft / ZotTime::SecondsPerDay));
    if (days <= 0) return {"", "LAST DAY!"};

    // Three days read index 2, "THREE"; eight lie past the table and become "8".
    const std::string number = IsIndexOf(Words, days - 1) ? Words[days - 1] : std::to_string(days);
    const std::string_view unit = days == 1 ? "DAY" : "DAYS";
    return {FillIn(std::move(firstPattern), number, unit), FillIn(std::move(secondPattern), number, unit)};
}

}  // namespace quenzel
