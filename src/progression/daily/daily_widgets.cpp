/*
 * Fills the daily puzzle's widgets from the player's state and from the date that `ZotTime` gives.
 * `DailyTimer` keeps itself current: enabling it runs a coroutine that refreshes once a second.
 * The calendar and date leaves read the date once, when they start or are initialised.
 */
#include "progression/daily/daily_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/puzzles/daily_puzzle_manager.h"

namespace quenzel {
namespace {

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",       "June",
                                      "July",    "August",   "September", "October", "November ", "December"};

// A `year_month_day` is built from whole days, so the time of day has to be floored away first.
std::chrono::year_month_day LocalDate() {
    return std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(ZotTime::Now()));
}

std::string DayOfMonth() {
    return std::to_string(static_cast<unsigned>(LocalDate().day()));
}

}  // namespace

std::string DailyTimer::ToReadableString(std::chrono::seconds span) {
    // The remainder drops whole days and the format cuts the seconds: 59 seconds read "00:00", and
    // exactly 24 hours do too.
    const std::chrono::hh_mm_ss clock(span % std::chrono::days(1));
    return fmt::format("{:02}:{:02}", clock.hours().count(), clock.minutes().count());
}

void DailyTimer::RefreshTimer() {
    UserState& user = *UserState::Instance;
    const DailyPuzzleStatus status = user.GetDailyPuzzleStatus();
    _display->text = ToReadableString(std::chrono::seconds(DailyPuzzleManager::SecondsUntilNextDailyPuzzle()));
    // Both faces can be hidden at once, as for an available puzzle whose introduction has not been
    // seen.
    DailyPuzzleComplete->SetActive(status == DailyPuzzleStatus::TodayComplete);
    DailyPuzzlePlay->SetActive(status == DailyPuzzleStatus::Available && user.HasSeenDailyPuzzleFTUE);
}

Routine DailyTimer::Timer() {
    while (true) {
        RefreshTimer();
        co_await Seconds(1);
    }
}

bool IsStreakJustCompleted() {
    UserState& user = *UserState::Instance;
    return user.GetDailyPuzzleStatus() == DailyPuzzleStatus::TodayComplete &&
           user.DailyPuzzlesComplete.AllCurrency() == 0;
}

void DateTimeDisplay::Start() {
    _dateDisplay->text = DayOfMonth();
    // Months count from 1 and the array from 0, so March, month 3, reads entry 2.
    _mouthDisplay->text = MonthNames[static_cast<unsigned>(LocalDate().month()) - 1];
}

void CalendarWidget::Init(bool isComplete) {
    day->text = DayOfMonth();
    checkmark->SetActive(isComplete);
}

void FillingPip::SetFillPercent(float percent) {
    FillingPipImage->fillAmount = percent;
}

}  // namespace quenzel
