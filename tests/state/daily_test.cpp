/*
 * Checks what the player gets once a day, and the record of paid days, against a simulated clock.
 * Each DailyTest runs in two time zones and moves the clock to just before or onto a local
 * midnight, often restarting to see what the save has kept. A finished daily puzzle is first owed
 * and then paid, and the tests follow both steps so that no path pays twice. PaidDaysTest needs no
 * game and works on plain day numbers.
 */
#include "base/json.h"
#include "state/helpers/paid_days.h"
#include "state/helpers/zot_time.h"
#include "state/puzzles/puzzle_manager.h"
#include "support/state_test.h"

namespace quenzel::test {
namespace {

using enum DailyPuzzleStatus;

/// Runs in a time zone so many hours ahead of UTC, starting at 18:00 there with the daily features unlocked.
class DailyTest : public StateTest, public testing::WithParamInterface<int> {
protected:
    // The offset cancels out: skipping 6 - p hours in a zone p hours ahead moves local time by a
    // day and six hours in either zone. At -8 that is a skip of 38 hours, at 9 one of 21. The
    // restart follows so that the state is loaded under the new clock, and the level is set on
    // that new state.
    DailyTest() {
        Clock::Get().simulatedUtcOffset = std::chrono::hours(GetParam());
        Clock::Get().Skip(Day + (6 - GetParam()) * Hour);
        Restart();
        User().SetCurrentLevel(2);
    }

    // Lands exactly on the first second of the new day, not somewhere within it.
    static void PassMidnight() { Clock::Get().Skip(DailyPuzzleManager::SecondsUntilNextDailyPuzzle()); }
    // Counts completions whether or not the screen has shown them yet; Currency() gives only the
    // shown ones.
    static int Completions() { return User().DailyPuzzlesComplete.AllCurrency(); }
};

TEST_P(DailyTest, TheBoxAndTheHintsTurnOverAtLocalMidnight) {
    EXPECT_EQ(User().SecondsUntilNextDailyBox(), 6 * Hour);
    EXPECT_EQ(User().GetDailyBoxState(), DailyBoxState::Available);
    User().CollectDailyBox(User().GetDailyBoxReward());
    EXPECT_EQ(Saved()["CC"]["BX"], 215);
    EXPECT_TRUE(User().TryHintRefresh());
    // With the flag cleared, the refusal just before midnight must come from the date and not from
    // a hint still in hand.
    User().HasDailyRocketHint = false;

    // From 18:00 this reaches 23:59:59, so the single second skipped below is what turns the day
    // over.
    Clock::Get().Skip(6 * Hour - 1);
    EXPECT_EQ(User().GetDailyBoxState(), DailyBoxState::Collected);
    EXPECT_FALSE(User().TryHintRefresh());
    Clock::Get().Skip(1);
    EXPECT_EQ(User().GetDailyBoxState(), DailyBoxState::Available);
    EXPECT_TRUE(User().TryHintRefresh());
    EXPECT_EQ(User().UserStats.NumberOfDailyHintsGiven, 4);

    User().SetCurrentLevel(1);
    EXPECT_EQ(User().GetDailyBoxState(), DailyBoxState::Locked);
}

TEST_P(DailyTest, TheStarterWaitsUntilItIsBegunAndThenTheRotationFollows) {
    User().UserStats.FirstLogin = ZotTime::CurrentClientTime();
    EXPECT_EQ(User().GetDailyPuzzleStatus(), Available);
    PassMidnight();
    EXPECT_TRUE(User().GetTodaysDailyPuzzleState()->Puzzle->IsFTUEDailyPuzzle);
    // One word is enough to begin the starter. It is left unfinished, yet from the next midnight
    // the rotation takes over.
    User().DailyPuzzleState->SubmitWord("GO");
    Restart();
    EXPECT_TRUE(User().GetTodaysDailyPuzzleState()->HasStarted());

    for (int day = 0; day < 2; ++day) {
        PassMidnight();
        const auto state = User().GetTodaysDailyPuzzleState();
        EXPECT_EQ(state->Puzzle, &PuzzleManager::DAILY_PUZZLES()[DailyPuzzleManager::CurrentPuzzleDate() % 2]);
        FindAllWords(*state);
        User().PuzzleIsComplete(state);
        EXPECT_EQ(User().GetDailyPuzzleStatus(), TodayComplete);
    }
    // The rotation repeats every two days, so this day has the same puzzle as the last one
    // completed. Completion must therefore be tied to the date as well as to the puzzle.
    Clock::Get().Skip(2 * Day);
    EXPECT_EQ(User().GetDailyPuzzleStatus(), Available) << "The same puzzle on another day is a new one";

    // Both completions are still hidden, so the streak is complete only when hidden ones are
    // counted. Taking the reward uses them up, and the next streak asks for 3.
    EXPECT_FALSE(User().IsDailyPuzzleStreakComplete(false));
    EXPECT_TRUE(User().IsDailyPuzzleStreakComplete(true));
    EXPECT_EQ(User().AddDailyPuzzleStreakReward()->FishId, "Eel");
    EXPECT_EQ(Saved()["CC"]["BX"], 205);
    EXPECT_EQ(Completions(), 0);
    EXPECT_EQ(User().GetDailyPuzzleStreakInfo().Requirement, 3);
}

// Finding the last word without calling PuzzleIsComplete leaves the payment owed in the save under
// DPDUE. The next start settles it, on the same day or three days later, and a second start must
// find nothing left to pay.
TEST_P(DailyTest, APuzzleLeftBeforeItsPaymentIsPaidExactlyOnce) {
    int paid = 0;
    for (const int absence : {0, 3 * Day}) {
        FindAllWords(*User().GetTodaysDailyPuzzleState());
        EXPECT_TRUE(Saved().contains("DPDUE"));
        Clock::Get().Skip(absence);
        Restart();
        EXPECT_EQ(User().DailyPuzzlesComplete.Currency(), ++paid);
        EXPECT_FALSE(Saved().contains("DPDUE"));

        Restart();
        // Only without an absence is today's puzzle still the one just paid; after three days it
        // is a new one that nobody has finished.
        if (absence == 0) {
            EXPECT_FALSE(User().PuzzleIsComplete(User().GetTodaysDailyPuzzleState()));
        }
        EXPECT_EQ(Completions(), paid);
        PassMidnight();
    }
}

TEST_P(DailyTest, AskingForTodaysPuzzleNeverPaysItOnlyItsEndDoes) {
    const auto state = User().GetTodaysDailyPuzzleState();
    FindAllWords(*state);
    // Comparing the whole save shows that asking changes nothing at all, not just that no payment
    // was made.
    const Json saved = Saved();
    for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(User().GetTodaysDailyPuzzleState(), state);
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(Completions(), 0);

    EXPECT_TRUE(User().PuzzleIsComplete(state));
    EXPECT_FALSE(User().PuzzleIsComplete(User().GetTodaysDailyPuzzleState()));
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(User().DailyPuzzlesComplete.Currency(), 0) << "Shown only when the screen counts it up";
}

TEST_P(DailyTest, APuzzlePlayedAcrossMidnightIsPaidAndLeavesTheNewDayOpen) {
    const auto state = User().GetTodaysDailyPuzzleState();
    state->SubmitWord("DOG");
    PassMidnight();
    state->SubmitWord("GO");
    // The save already belongs to the new day, so a word found in yesterday's puzzle must not
    // appear in it. The old state object still takes words and can be finished and paid.
    EXPECT_EQ(Saved()["DP"]["W"], Json::array());
    state->SubmitWord("GOD");
    EXPECT_TRUE(User().PuzzleIsComplete(state));

    Restart();
    EXPECT_EQ(Completions(), 1);
    EXPECT_EQ(User().GetDailyPuzzleStatus(), Available);
}

TEST_P(DailyTest, AFishYieldsFromALocalMidnight) {
    Fish oyster(Species("Oyster"));
    // Made at 18:00, the fish is ready at the third midnight, 54 hours later, and not after three
    // full days. Collected right on a midnight, its next reward is exactly three days away.
    Clock::Get().Skip(6 * Hour + 2 * Day - 1);
    EXPECT_FALSE(oyster.IsRewardReady());
    Clock::Get().Skip(1);
    EXPECT_TRUE(oyster.IsRewardReady());
    oyster.CollectRewardGenerators(false);
    EXPECT_EQ(User().Bucks.Currency(), 204);
    EXPECT_EQ(User().Shells.Currency(), 100);
    EXPECT_EQ(oyster.NextRewardReady, ZotTime::SecondsFromNow(3 * Day));
}

TEST(PaidDaysTest, DaysJoinIntoRunsOnlyWhereNoDayBetweenCouldPay) {
    const struct {
        std::vector<int> days;
        int span;
        const char* runs;
    } cases[] = {
        {{10, 12, 11}, 1, "[[10,12]]"},
        {{5, 3, 1, 4}, 1, "[[1,1],[3,5]]"},
        // However many runs: days paid ahead, ten apart, and then the days before them.
        {{100, 110, 120, 130, 140, 150, 160, 170, 180, 2, 4, 6, 8, 10},
         1,
         "[[2,2],[4,4],[6,6],[8,8],[10,10],[100,100],[110,110],[120,120],[130,130],[140,140],[150,150],[160,160],"
         "[170,170],[180,180]]"},
        // Every three days: the days between two gifts three days apart cannot pay either.
        {{0, 3, 6, 20, 12}, 3, "[[0,6],[12,12],[20,20]]"},
    };
    for (const auto& [days, span, runs] : cases) {
        PaidDays paid;
        // The order of adding must not matter: 10 and 12 stand apart until 11 joins them into one
        // run.
        for (const int day : days) paid.Add(day, span);
        EXPECT_EQ(WriteJson(paid.AsJSONArray()), runs);
        EXPECT_EQ(WriteJson(PaidDays(paid.AsJSONArray()).AsJSONArray()), runs);
    }

    PaidDays gifts;
    for (const int day : {0, 3, 6, 12, 20}) gifts.Add(day, 3);
    // Within means closer than the span. Day 9 lies exactly three from both 6 and 12, so it is
    // free, while 8 is two from 6 and is not. This is also why 6 and 12 stay separate runs.
    EXPECT_FALSE(gifts.HasWithin(9, 3));
    EXPECT_TRUE(gifts.HasWithin(8, 3) && gifts.HasWithin(10, 3) && gifts.HasWithin(18, 3) && gifts.HasWithin(-2, 3));
    EXPECT_FALSE(gifts.HasWithin(-3, 3) || gifts.HasWithin(23, 3));
    EXPECT_EQ(gifts.LastUpTo(11), 6);
    EXPECT_EQ(gifts.LastUpTo(-1), std::nullopt);

    // Reading skips what is no run, here the reversed pair, the text and the single number, and
    // joins the rest where they touch or overlap: 1-2 with 3-4, and 7-9 with 8-12. Days 5 and 6
    // stay unpaid.
    const PaidDays read(ParseJson(R"([[30,20],[7,9],"x",[5],[1,2],[3,4],[8,12]])", ""));
    EXPECT_EQ(WriteJson(read.AsJSONArray()), "[[1,4],[7,12]]");
    EXPECT_TRUE(read.Has(4) && !read.Has(5) && read.Has(12) && !read.Has(13));
    EXPECT_EQ(read.FirstUnpaidFrom(2), 5);
    EXPECT_EQ(read.FirstUnpaidFrom(6), 6);
}

// Local midnight falls at 08:00 UTC in the first zone and at 15:00 UTC in the second, so a rule
// that turned over at UTC midnight would fail in both.
INSTANTIATE_TEST_SUITE_P(Zones, DailyTest, testing::Values(-8, 9));

}  // namespace
}  // namespace quenzel::test
