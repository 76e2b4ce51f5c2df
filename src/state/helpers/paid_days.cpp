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
    Join(1);
}

Json PaidDays::AsJSONArray() const {
    Json saved = Json::array();
    for (const auto& [first, last] : runs) saved.push_back({first, last});
    return saved;
}

bool PaidDays::Has(int day) const {
    return HasWithin(day, 1);
}

bool PaidDays::HasWithin(int day, int span) const {
    const int reach = std::max(span, 1) - 1;
    const auto run =
        std::ranges::find_if(runs, [&](const Run& each) { return SaturatingAdd(each.second, reach) >= day; });
    return run != runs.end() && SaturatingSubtract(run->first, reach) <= day;
}

std::optional<int> PaidDays::LastUpTo(int day) const {
    const auto after = std::ranges::find_if(runs, [day](const Run& each) { return each.first > day; });
    if (after == runs.begin()) return std::nullopt;
    return std::min(std::prev(after)->second, day);
}

void PaidDays::Add(int day, int span) {
    const auto next = std::ranges::find_if(runs, [day](const Run& each) { return each.first > day; });
    runs.insert(next, {day, day});
    Join(span);
}

// Between two runs a day can pay only if it lies `span` days or more from both, so runs that leave no such day between
// them are one. With a span of 1 these are the runs that overlap or touch.
void PaidDays::Join(int span) {
    std::vector<Run> joined;
    for (const Run& run : runs) {
        if (!joined.empty() && std::int64_t{run.first} - joined.back().second < 2 * std::int64_t{std::max(span, 1)}) {
            joined.back().second = std::max(joined.back().second, run.second);
        } else {
            joined.push_back(run);
        }
    }
    runs = std::move(joined);
}

int PaidDays::FirstUnpaidFrom(int day) const {
    const auto run = std::ranges::find_if(runs, [day](const Run& each) { return each.second >= day; });
    return run != runs.end() && run->first <= day ? SaturatingAdd(run->second, 1) : day;
}

}  // namespace quenzel
