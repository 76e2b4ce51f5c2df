#include "state/helpers/paid_days.h"

#include <algorithm>
#include <cstdint>

#include "base/json.h"
#include "base/maths.h"

namespace quenzel {

PaidDays::PaidDays(const Json& saved) {
    for (const Json& run : AsArray(saved)) {
        const bool isPair = run.is_array() && run.size() == 2 && run[0].is_number() && run[1].is_number();
        if (isPair && AsInt(run[0]) <= AsInt(run[1])) runs.emplace_back(AsInt(run[0]), AsInt(run[1]));
    }
    std::ranges::sort(runs);
    std::vector<Run> joined;
    for (const Run& run : runs) {
        if (!joined.empty() && run.first <= SaturatingAdd(joined.back().second, 1)) {
            joined.back().second = std::max(joined.back().second, run.second);
        } else {
            joined.push_back(run);
        }
    }
    runs = std::move(joined);
    KeepFewRuns(std::nullopt);
}

Json PaidDays::AsJSONArray() const {
    Json saved = Json::array();
    for (const auto& [first, last] : runs) saved.push_back({first, last});
    return saved;
}

bool PaidDays::Has(int day) const {
    const auto run = std::ranges::find_if(runs, [day](const Run& each) { return each.second >= day; });
    return run != runs.end() && run->first <= day;
}

void PaidDays::Add(int day) {
    // The first run that ends the day before or later: the one that the day joins, if any, or the one it goes before.
    const auto next =
        std::ranges::find_if(runs, [day](const Run& each) { return each.second >= SaturatingSubtract(day, 1); });
    if (next == runs.end() || next->first > SaturatingAdd(day, 1)) {
        runs.insert(next, {day, day});
    } else {
        next->first = std::min(next->first, day);
        next->second = std::max(next->second, day);
        if (const auto after = next + 1; after != runs.end() && after->first <= SaturatingAdd(next->second, 1)) {
            next->second = after->second;
            runs.erase(after);
        }
    }
    KeepFewRuns(day);
}

// Joining two runs counts the days between them as paid. Those before the day just paid, today, are gone unless the
// clock is put back, and the nearest two of them join first; those after it are days that a clock which ran ahead
// passed over, and join only where nothing before is left to join. The run of today itself joins none, or a clock put
// far back would find every day up to the ones that it paid ahead closed.
void PaidDays::KeepFewRuns(std::optional<int> today) {
    while (std::ssize(runs) > MostRuns) {
        const std::ptrdiff_t todays =
            std::ranges::find_if(
                runs, [today](const Run& run) { return today && run.first <= *today && *today <= run.second; }) -
            runs.begin();
        // Pairs of neighbours before today first, and of those the nearest.
        const auto rank = [&](std::ptrdiff_t first) {
            return std::pair(first > todays, static_cast<std::int64_t>(runs[first + 1].first) - runs[first].second);
        };
        std::optional<std::ptrdiff_t> best;
        for (std::ptrdiff_t first = 0; first + 1 < std::ssize(runs); ++first) {
            const bool touchesToday = first <= todays && todays <= first + 1;
            if (!touchesToday && (!best || rank(first) < rank(*best))) best = first;
        }
        runs[*best].second = runs[*best + 1].second;
        runs.erase(runs.begin() + *best + 1);
    }
}

int PaidDays::FirstUnpaidFrom(int day) const {
    const auto run = std::ranges::find_if(runs, [day](const Run& each) { return each.second >= day; });
    return run != runs.end() && run->first <= day ? SaturatingAdd(run->second, 1) : day;
}

}  // namespace quenzel
