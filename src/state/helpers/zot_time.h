#pragma once

#include <chrono>
#include <cstdint>

#include "base/json_fwd.h"

/// The game clock. Times and the waits between them are counted in 64 bits; day numbers fit into 32.
namespace quenzel::ZotTime {

/// A reading of a calendar and clock, in no particular time zone.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

inline constexpr DateTime ZeroDateTime = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
inline constexpr int SecondsPerDay = 86'400;

DateTime Now();
DateTime UtcNow();
/// The last local midnight.
DateTime Today();

/// Seconds since 1970 in UTC: the clock of stored times and cool-downs.
std::int64_t CurrentClientTime();
std::int64_t CurrentClientTimeMS();
/// Seconds since 1970 in local time: the clock that days are counted on.
std::int64_t CurrentClientLocalTimestamp();
/// The `CurrentClientTime` at which the local clock reads `time`.
std::int64_t ToEpoch(DateTime time);
/// What `CurrentClientTime` will be after so many seconds.
std::int64_t SecondsFromNow(std::int64_t seconds);
/// What the local clock is ahead of UTC just now, in seconds.
std::int64_t UtcOffset();
/// The `CurrentClientTime` at which a local day, numbered from 1970, begins with today's offset from UTC.
std::int64_t StartOfLocalDay(int day);

/// Local time cut into periods of equal length, numbered from 1970.
struct Rotation {
    int length = SecondsPerDay;
    /// Seconds by which the periods are shifted from local midnight.
    int offset = 0;

    /// The period of a local timestamp; 0 stands for now.
    int NumberAt(std::int64_t localTimestamp) const;
    int SecondsUntilNext() const;
};

/// [year, month, day]
Json JSONArrayForDate(DateTime date);
/// [year, month, day, hour, minute, second]
Json JSONArrayForDateTime(DateTime date);
/// These give `ZeroDateTime` for a node that holds no date.
DateTime DateFromJSONNode(const Json& node);
DateTime DateTimeFromJSONNode(const Json& node);

}  // namespace quenzel::ZotTime
