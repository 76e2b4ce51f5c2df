#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/json_fwd.h"

namespace quenzel {

/// The calendar days on which one daily reward has been paid, so that none of them pays again, however the clock moves
/// between them. Any other parts of time that are numbered in order, such as halves of days, serve as well. A clock
/// that was put back finds the days that it paid ahead still paid when it comes to them, and the days between open.
class PaidDays {
public:
    /// Past so many runs of days two of them become one, which counts the days between them as paid too: the two
    /// nearest that lie before the day paid last, which are long gone unless the clock is put back that far.
    static constexpr int MostRuns = 8;

    PaidDays() = default;
    /// Pairs of day numbers, [first, last]; a pair that is not two numbers in order is left out.
    explicit PaidDays(const Json& saved);
    Json AsJSONArray() const;

    bool IsEmpty() const { return runs.empty(); }
    bool Has(int day) const;
    void Add(int day);
    /// The first day from `day` on that has not been paid.
    int FirstUnpaidFrom(int day) const;

private:
    using Run = std::pair<int, int>;

    void KeepFewRuns(std::optional<int> today);

    /// In order, and neither overlapping nor touching.
    std::vector<Run> runs;
};

}  // namespace quenzel
