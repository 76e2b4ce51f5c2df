#pragma once

#include <cstdint>
#include <vector>

#include "base/enum.h"

namespace quenzel {

class UserState;
class UserStats;
struct DailyPuzzleStreakInfo;
struct Puzzle;
struct Reward;

QUENZEL_ENUM(DailyPuzzleStatus, Locked, Available, TodayComplete);

/// The calendar of daily puzzles. Days are counted from 1970 in local time.
namespace DailyPuzzleManager {

inline constexpr int SECONDS_PER_DAY = 86'400;
inline constexpr int ROTATION_OFFSET = 0;

/// The day of a local timestamp; 0 stands for now.
int CurrentPuzzleDate(std::int64_t localTimestamp = 0);
/// The day of the player's first start, today before it. No daily reward pays for a day before it.
int FirstLoginDate(const UserStats& stats);
/// -1 for a day before the player's first.
int GetTodaysDailyPuzzleDate(const UserStats& stats, int daysFromNow = 0);
int SecondsUntilNextDailyPuzzle();

/// Until the player has started a daily puzzle, whichever day is asked for becomes the starter puzzle's day.
const Puzzle& GetPuzzleForDay(UserStats& stats, int day);
/// Null when today has none.
const Puzzle* GetTodaysDailyPuzzle(UserStats& stats);
DailyPuzzleStatus GetDailyPuzzleStatus(UserState& user, int daysFromNow = 0);

/// The design's last step repeats for ever.
const DailyPuzzleStreakInfo& GetDailyPuzzleStreakInfo(int streaksComplete);
int GetDailyStreakRequirement(int streaksComplete);
const std::vector<Reward>& GetDailyStreakReward(int streaksComplete);

}  // namespace DailyPuzzleManager
}  // namespace quenzel
