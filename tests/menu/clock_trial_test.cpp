#include <cstdlib>
#include <random>

#include "base/json.h"
#include "progression/daily/daily_reward_gems.h"
#include "state/design/design_information.h"
#include "state/helpers/zot_time.h"
#include "state/puzzles/daily_puzzle_manager.h"
#include "support/menu_test.h"

namespace quenzel {
namespace {

using namespace std::chrono;

/// Random clock histories on a veteran, who takes every daily reward at each start. Too slow to run with the other
/// tests, they run only when QUENZEL_CLOCK_TRIAL names how many (see docs/testing.md). Each history reports on one
/// line, "clock trial:" and its counts, followed by a line for each fault.
class ClockTrial : public test::MenuTest, public testing::WithParamInterface<int> {
protected:
    ClockTrial() : MenuTest({.simulatedStart = Driver::DefaultStart - days(1)}) {}

    /// What one daily reward paid: the day of each payment, and the steps of the history on which it did.
    struct Paid {
        const char* name;
        /// Days between two payments.
        int span = 1;
        std::vector<int> days;
    };

    /// The counts of one history.
    struct Faults {
        int steps = 0, honestSteps = 0, payments = 0;
        /// A day paid again, or a fish that gave twice within its wait.
        int twice = 0;
        /// A day before the first start that paid.
        int beforeFirstStart = 0;
        /// A day that the honest clock reached, that had not been paid, and that did not pay.
        int honestRefused = 0;
        std::vector<std::string> notes;
    };

    static bool IsWithin(const std::vector<int>& days, int day, int span) {
        return std::ranges::any_of(days, [&](int paid) { return std::abs(paid - day) < span; });
    }

    /// Counts a payment, or a refusal on an honest day.
    void Record(Paid& reward, int day, bool paid, bool isHonest, Faults& faults) {
        if (paid) {
            ++faults.payments;
            if (IsWithin(reward.days, day, reward.span)) {
                ++faults.twice;
                faults.notes.push_back(fmt::format("{} paid day {} again", reward.name, day));
            }
            if (day < User().FirstDay()) {
                ++faults.beforeFirstStart;
                faults.notes.push_back(fmt::format("{} paid day {} before the first", reward.name, day));
            }
            reward.days.push_back(day);
        } else if (isHonest && !IsWithin(reward.days, day, reward.span) && day >= User().FirstDay()) {
            ++faults.honestRefused;
            faults.notes.push_back(fmt::format("{} refused honest day {}", reward.name, day));
        }
    }
};

TEST_P(ClockTrial, EachRewardPaysEachDayOnceNoneBeforeTheFirstStartAndNeverRefusesAnHonestDay) {
    constexpr const char* Givers[] = {"RoyalGramma", "Mandarinfish", "Boxfish", "StingRay"};
    Arrive({}, [&] {
        for (const char* species : Givers) {
            if (!std::ranges::count(Tanks().Fish, species, &Fish::FishId))
                Tanks().AddFish(std::make_shared<Fish>(*DesignInformation::Instance->FishConfigForId(species)));
        }
        for (const auto& fish : Tanks().Fish) fish->NextRewardReady = 1;
    });
    std::mt19937 random(GetParam());
    const auto pick = [&random](int least, int most) { return std::uniform_int_distribution(least, most)(random); };

    Paid box{"the catch"}, hints{"the hints"}, puzzle{"the daily puzzle"}, bucks{"the free bucks"};
    std::vector<Paid> gifts;
    for (const char* species : Givers) {
        gifts.push_back(
            {species, DesignInformation::Instance->FishConfigForId(species)->RewardGenerators[0].DayInterval});
    }
    hints.days.push_back(UserState::CurrentHintRefreshDate());
    int hintDays = User().UserStats.NumberOfDailyHintRefreshes;
    Faults faults;

    Clock::Instant real = Clock::Get().UtcNow();
    seconds zone{0};
    for (int step = 0; step < 30; ++step, ++faults.steps) {
        real += hours(pick(3, 40));
        // Most starts are honest; the others are the ways a clock goes wrong.
        Clock::Instant reading = real;
        bool away = false;
        switch (const int kind = pick(0, 13)) {
            case 0: reading += days(pick(1, 400)) + hours(pick(0, 23)); break;
            case 1: reading += days(pick(1, 400)), away = true; break;
            case 2: reading -= days(pick(1, 60)) + hours(pick(0, 23)); break;
            case 3: reading -= hours(pick(1, 36)); break;
            case 4: zone = hours(pick(-11, 13)); break;
            case 5:
                reading = sys_days(year(kind == 5 && pick(0, 1) ? 1970 : 2038) / 1 / pick(1, 18)) + hours(12);
                break;
            default: break;
        }
        const bool isHonest = reading == real;
        faults.honestSteps += isHonest;
        if (away && reading > Clock::Get().UtcNow()) {
            game.Away(duration<double>(reading - Clock::Get().UtcNow()).count());
        } else {
            game.Restart(reading);
        }
        Clock::Get().simulatedUtcOffset = zone;
        game.Wait(1);

        // The menu itself gives the day's hints, as it arrives.
        const int day = UserState::CurrentDailyBoxDate();
        User().TryHintRefresh();
        Record(hints, day, std::exchange(hintDays, User().UserStats.NumberOfDailyHintRefreshes) < hintDays, isHonest,
               faults);

        std::cout << fmt::format("step {} day {} honest {} zone {} last {} paid {} first {}\n", step, day, isHonest,
                                 zone.count(), User().LastDailyBoxDate, WriteJson(User().DailyBoxDays.AsJSONArray()),
                                 User().FirstDay());
        const bool boxDue = User().GetDailyBoxState() == DailyBoxState::Available;
        if (boxDue) User().CollectDailyBox(User().GetDailyBoxReward());
        Record(box, day, boxDue, isHonest, faults);

        // A puzzle begun on one day and finished on the next is paid for its own day.
        const bool puzzleDue = User().GetDailyPuzzleStatus() == DailyPuzzleStatus::Available;
        int puzzleDay = DailyPuzzleManager::CurrentPuzzleDate();
        const int puzzlesBefore = User().UserStats.DailyPuzzlesCompleted;
        if (puzzleDue) {
            const auto state = User().GetTodaysDailyPuzzleState();
            puzzleDay = state->StartDay;
            // As the first word found does.
            if (User().UserStats.DailyPuzzlesStarted == 0) User().UserStats.DidStartDailyPuzzle();
            state->IsComplete = true;
            User().PuzzleIsComplete(state);
        }
        Record(puzzle, puzzleDay, User().UserStats.DailyPuzzlesCompleted > puzzlesBefore, isHonest, faults);

        for (Paid& gift : gifts) {
            const auto fish = *std::ranges::find(Tanks().Fish, gift.name, &Fish::FishId);
            const bool ready = fish->IsRewardReady();
            if (ready) fish->CollectRewardGenerators(false);
            Record(gift, day, ready, isHonest, faults);
        }

        // Halves of UTC days.
        const int half = static_cast<int>(floor<hours>(Clock::Get().UtcNow()).time_since_epoch().count() / 12);
        const bool bucksDue = DailyRewardGems::Get().RewardAviable();
        if (bucksDue) DailyRewardGems::Get().GetDailyReward();
        // An honest 12 hours have passed when neither this half nor the one before paid.
        Record(bucks, half, bucksDue, isHonest && !IsWithin(bucks.days, half - 1, 1), faults);
        User().SaveState();
    }

    std::cout << fmt::format(
        "clock trial: history {} steps {} honest {} payments {} twice {} beforeFirstStart {} "
        "honestRefused {}\n",
        GetParam(), faults.steps, faults.honestSteps, faults.payments, faults.twice, faults.beforeFirstStart,
        faults.honestRefused);
    for (const std::string& note : faults.notes) std::cout << "  " << note << '\n';
}

int TrialHistories() {
    const char* count = std::getenv("QUENZEL_CLOCK_TRIAL");
    return count ? std::max(std::atoi(count), 0) : 0;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ClockTrial);
INSTANTIATE_TEST_SUITE_P(Histories, ClockTrial, testing::Range(0, TrialHistories()));

}  // namespace
}  // namespace quenzel
