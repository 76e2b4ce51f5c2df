#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "base/json_fwd.h"

namespace quenzel {

/// The calendar days on which one daily reward has been paid, so that none of them pays again, however the clock moves
/// between them. Any other parts of time that are numbered in order, such as halves of days, serve as well. A clock
/// that was put back finds the days that it paid ahead still paid when it comes to them, and the days between open.
///
/// A reward that comes every `span` days pays at most once in any `span` days in a row. Days that this rule shuts
/// anyway are kept inside the runs around them, so a reward paid honestly takes a single run; every day that no run
/// holds and no run's span reaches still pays, however many runs that takes.
class PaidDays {
public:
    PaidDays() = default;
    /// Pairs of day numbers, [first, last]; a pair that is not two numbers in order is left out.
    explicit PaidDays(const Json& saved);
    Json AsJSONArray() const;

    bool IsEmpty() const { return runs.empty(); }
    bool Has(int day) const;
    /// Whether a day paid lies fewer than `span` days from this one, on either side.
    bool HasWithin(int day, int span) const;
    /// The last day paid that is not after this one.
    std::optional<int> LastUpTo(int day) const;
    /// For a reward that comes every `span` days.
    void Add(int day, int span = 1);
    /// The first day from `day` on that has not been paid.
    int FirstUnpaidFrom(int day) const;

private:
    using Run = std::pair<int, int>;

    /// Joins the runs between which no day could pay.
    void Join(int span);

    /// In order, and neither overlapping nor touching.
    std::vector<Run> runs;
};

}  // namespace quenzel
