/*
 * Derives every reading of time from the one `Clock`: UTC as it stands, local time by adding the
 * current offset. Both come as the same `DateTime` type, so the compiler will not catch a mix of
 * the two. The rest converts these readings to seconds, day numbers and periods, or to and from
 * JSON arrays.
 */
#include "state/helpers/zot_time.h"

#include "base/json.h"
#include "base/maths.h"
#include "engine/clock.h"

namespace quenzel::ZotTime {
namespace {

using namespace std::chrono;

std::int64_t WholeSeconds(microseconds span) {
    return duration_cast<seconds>(span).count();
}

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

}  // namespace

DateTime Now() {
    return UtcNow() + Clock::Get().UtcOffset();
}

DateTime UtcNow() {
    return DateTime(Clock::Get().UtcNow().time_since_epoch());
}

DateTime Today() {
    return floor<days>(Now());
}

std::int64_t CurrentClientTime() {
    return WholeSeconds(UtcNow().time_since_epoch());
}

std::int64_t CurrentClientTimeMS() {
    return duration_cast<milliseconds>(UtcNow().time_since_epoch()).count();
}

std::int64_t CurrentClientLocalTimestamp() {
    return WholeSeconds(Now().time_since_epoch());
}

std::int64_t ToEpoch(DateTime time) {
    // The wait until `time` is measured on the local clock and added to the UTC clock, so the
    // offset cancels out.
    return SecondsFromNow(WholeSeconds(time - Now()));
}

std::int64_t SecondsFromNow(std::int64_t seconds) {
    return CurrentClientTime() + seconds;
}

std::int64_t UtcOffset() {
    return duration_cast<seconds>(Clock::Get().UtcOffset()).count();
}

std::int64_t StartOfLocalDay(int day) {
    // Widened before multiplying, as 32 bits overflow after day 24855. With an offset of 3600, day
    // 1 begins at 86400 - 3600 = 82800.
    return std::int64_t{day} * SecondsPerDay - UtcOffset();
}

// With length 86400 and offset 0, timestamp -1 divides to 0 and loses 1 for its negative
// remainder, giving period -1; -86400 leaves no remainder and is in period -1 too. The length must
// not be 0.
int Rotation::NumberAt(std::int64_t localTimestamp) const {
    const std::int64_t shifted = (localTimestamp != 0 ? localTimestamp : CurrentClientLocalTimestamp()) - offset;
    // Whole periods toward the past, so that the period of a moment before 1970 begins before it too.
    const std::int64_t number = shifted / length - (shifted % length < 0 ? 1 : 0);
    return Saturate(static_cast<double>(number));
}

int Rotation::SecondsUntilNext() const {
    const std::int64_t into = (CurrentClientLocalTimestamp() - offset) % length;
    // Runs from 1 to `length`: exactly on a boundary the whole next period is left, not 0. A
    // remainder of -1 in 86400 becomes 86399, which leaves 1 second.
    return static_cast<int>(length - (into < 0 ? into + length : into));
}

Json JSONArrayForDate(DateTime date) {
    const year_month_day day(floor<days>(date));
    return {static_cast<int>(day.year()), static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day())};
}

Json JSONArrayForDateTime(DateTime date) {
    const hh_mm_ss time(date - floor<days>(date));
    Json parts = JSONArrayForDate(date);
    parts.insert(parts.end(), {time.hours().count(), time.minutes().count(), time.seconds().count()});
    return parts;
}

DateTime DateFromJSONNode(const Json& node) {
    if (AsArray(node).size() < 3) return ZeroDateTime;
    const int y = AsInt(node[0]), m = AsInt(node[1]), d = AsInt(node[2]);
    // Checked before the chrono types are built, since those keep months and days in narrow fields
    // that cannot hold every int. What passes may still be no date, such as 30 February, which
    // `ok` refuses below.
    if (!IsWithin(y, 1, 9999) || !IsWithin(m, 1, 12) || !IsWithin(d, 1, 31)) return ZeroDateTime;

    const year_month_day date = year(y) / m / d;
    return date.ok() ? DateTime(local_days(date)) : ZeroDateTime;
}

DateTime DateTimeFromJSONNode(const Json& node) {
    const DateTime date = DateFromJSONNode(node);
    // Three to five entries still give a date, read as its midnight.
    if (AsArray(node).size() < 6) return date;
    const int h = AsInt(node[3]), m = AsInt(node[4]), s = AsInt(node[5]);
    if (!IsWithin(h, 0, 23) || !IsWithin(m, 0, 59) || !IsWithin(s, 0, 59)) return ZeroDateTime;
    return date + hours(h) + minutes(m) + seconds(s);
}

}  // namespace quenzel::ZotTime
