#include "state/puzzles/daily_puzzle_manager.h"

#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/puzzles/puzzle_manager.h"

namespace quenzel::DailyPuzzleManager {
namespace {

constexpr ZotTime::Rotation Days{SECONDS_PER_DAY, ROTATION_OFFSET};

}  // namespace

/// The first login is stored in UTC, and its day is the local one, in today's time zone: West of Greenwich its day in
/// UTC can be the player's tomorrow, which must not lock them out, and East of it the player's yesterday, a day before
/// the first start that must not pay. An honest clock is never on a local day before it.
int FirstLoginDate(const UserStats& stats) {
    if (stats.FirstLogin == 0) return CurrentPuzzleDate();
    return CurrentPuzzleDate(stats.FirstLogin + ZotTime::UtcOffset());
}

int CurrentPuzzleDate(std::int64_t localTimestamp) {
    return Days.NumberAt(localTimestamp);
}

int GetTodaysDailyPuzzleDate(const UserStats& stats, int daysFromNow) {
    const int day = SaturatingAdd(CurrentPuzzleDate(), daysFromNow);
    return day < FirstLoginDate(stats) ? -1 : day;
}

int SecondsUntilNextDailyPuzzle() {
    return Days.SecondsUntilNext();
}

const Puzzle& GetPuzzleForDay(UserStats& stats, int day) {
    if (stats.DailyPuzzlesStarted == 0) stats.SetFirstDailyPuzzleDate(day);
    return day == stats.FirstDailyPuzzleDate ? PuzzleManager::GetStarterDailyPuzzle()
                                             : PuzzleManager::GetDailyPuzzleForDate(day);
}

const Puzzle* GetTodaysDailyPuzzle(UserStats& stats) {
    const int day = GetTodaysDailyPuzzleDate(stats);
    return day > 0 ? &GetPuzzleForDay(stats, day) : nullptr;
}

DailyPuzzleStatus GetDailyPuzzleStatus(UserState& user, int daysFromNow) {
    const int day = GetTodaysDailyPuzzleDate(user.UserStats, daysFromNow);
    if (user.CurrentLevelNumber() < DesignInformation::Instance->DailyPuzzleLevelRequirement ||
        ZotTime::CurrentClientTime() < user.DailyPuzzleUnlockDate || day < 0) {
        return DailyPuzzleStatus::Locked;
    }

    const Puzzle& puzzle = GetPuzzleForDay(user.UserStats, day);
    const bool isDone = daysFromNow == 0 && ((user.HoldsTodaysProgress(puzzle) && user.DailyPuzzleState->IsComplete) ||
                                             user.DailyPuzzleDays.Has(day));
    return isDone ? DailyPuzzleStatus::TodayComplete : DailyPuzzleStatus::Available;
}

const DailyPuzzleStreakInfo& GetDailyPuzzleStreakInfo(int streaksComplete) {
    return EntryOrLast(DesignInformation::Instance->DailyPuzzleStreakInfo, streaksComplete);
}

int GetDailyStreakRequirement(int streaksComplete) {
    return GetDailyPuzzleStreakInfo(streaksComplete).Requirement;
}

const std::vector<Reward>& GetDailyStreakReward(int streaksComplete) {
    return GetDailyPuzzleStreakInfo(streaksComplete).Rewards;
}

}  // namespace quenzel::DailyPuzzleManager
