/*
 * Plays the menu's quest cards and its timed gifts in a simulated game and checks what the player
 * sees and is paid. The tests set up a player, write straight into quest, currency or settings
 * state, and then return to the menu, restart or move the clock so that the game has to notice the
 * change. Some start with the clock a year ahead and restart at the normal time, so that stored
 * dates lie in the future. Waits and clock skips count simulated seconds, so the order of writes,
 * waits and looks decides the outcome.
 */
#include "base/json.h"
#include "engine/resources/settings.h"
#include "progression/daily/daily_reward_gems.h"
#include "progression/daily/daily_widgets.h"
#include "progression/quests/quest_button.h"
#include "state/design/design_information.h"
#include "state/player/save_slot.h"
#include "support/menu_test.h"
#include "support/reports.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/tooltips/tooltip_layer.h"

namespace quenzel {
namespace {

using enum OverlayType;
using namespace std::chrono_literals;

struct QuestCardTest : test::MenuTest {
    // Writes the slot's total progress, not an addition to it, and then evaluates, because a plain
    // write to the field would leave a quest that has just reached its target unfinished.
    // Advance(0, 20) therefore finishes the quest of 20 words.
    static void Advance(int slot, int progress) {
        Quests().progresses.at(slot).progress = progress;
        Quests().progresses.at(slot).EvaluateIfComplete();
    }

    /// Fills the two slots with quests that count words.
    void ArriveWithQuests(const Veteran& veteran = {}) {
        Arrive(veteran, [] {
            // The slots have to exist before Assign reaches them with at(). The quests started
            // here are then replaced by two known ones, so the tests do not depend on which the
            // game picks.
            Quests().TryStartObjectives(ZotTime::CurrentClientTime(), false);
            Assign(0, *DesignInformation::Instance->ObjectiveForId("Words20"));
            Assign(1, *DesignInformation::Instance->ObjectiveForId("Words45"));
        });
    }

    static void Assign(int slot, const Objective& quest) {
        Quests().progresses.at(slot).StartObjective(ZotTime::CurrentClientTime(), quest, User().GetPredicateData());
    }
};

// The cards hold the old count for a moment: 0.4 seconds after the return both still show 0, and
// by 1.9 seconds they have reached 7 and 9.
TEST_F(QuestCardTest, EveryCardCountsUpFromWhatWasLastSeen) {
    ArriveWithQuests();
    Advance(0, 7);
    Advance(1, 9);
    Return();
    game.Wait(0.4);
    EXPECT_TRUE(game.Shows("0/20") && game.Shows("0/45"));
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("7/20") && game.Shows("9/45"));
}

// The tapped card's quest alone is marked as seen. The mark is checked after a restart, so it must
// have been saved, and the slot that was not tapped must still be unmarked.
TEST_F(QuestCardTest, ATapDescribesTheQuestUntilTheNextTouch) {
    ArriveWithQuests();
    game.Tap("Quest1");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Find 45 words"));
    game.Tap(Vec2(900, 1200));
    EXPECT_FALSE(game.Shows("Find 45 words"));
    game.Restart();
    EXPECT_FALSE(Quests().progresses[0].HasSeenTooltip);
    EXPECT_TRUE(Quests().progresses[1].HasSeenTooltip);
}

TEST_F(QuestCardTest, AQuestForFishHasARowForEachKind) {
    ArriveWithQuests();
    // A reference into the design information, so the requirements set next change the shared
    // quest. The slot is assigned again afterwards so that it starts with them, and UpdateButtons
    // then has three kinds to lay out.
    Objective& quest = *DesignInformation::Instance->ObjectiveForId("Words20");
    quest.FishRequirements = {{"Clownfish", 3}, {"YellowTang", 4}, {"BlueTang", 5}};
    Assign(0, quest);
    Menu().UpdateButtons();
    game.Step();
    EXPECT_EQ(Menu().QuestButtons[0]->Object().Size().y, 810);
    EXPECT_TRUE(game.Shows("1/3") && game.Shows("1/4") && game.Shows("1/5"));
}

TEST_F(QuestCardTest, FinishedQuestsAreCollectedInTurnAndReplacedAfterTheirCooldown) {
    ArriveWithQuests();
    Advance(0, 20);
    Advance(1, 45);
    const int happiness = User().EarnedHappiness.Currency();
    Return();
    // The later slot comes first: 45/45 is slot 1 and 20/20 is slot 0. While a reward panel is up,
    // its 10 happiness is held as hidden currency, and the two together give the 20 checked below.
    for (const char* count : {"45/45", "20/20"}) {
        game.Wait(1);
        ASSERT_EQ(game.Overlay(), QuestRewardOverlay);
        EXPECT_TRUE(game.Shows(count));
        EXPECT_EQ(User().EarnedHappiness.hiddenCurrency, 10);
        game.Tap("Collect");
    }
    game.Wait(1);
    EXPECT_EQ(User().EarnedHappiness.Currency(), happiness + 20);
    EXPECT_THAT(Quests().CurrentObjectives(), testing::IsEmpty());
    // Both slots are empty once their rewards are collected, so one cooldown, on top of the second
    // already waited, is enough for both to fill again.
    game.Wait(DesignInformation::Instance->objectiveCooldown);
    EXPECT_EQ(Quests().CurrentObjectives().size(), 2u);
}

TEST_F(QuestCardTest, ACollectedQuestReportsItsRewardOnlyWhenItNamesOne) {
    ArriveWithQuests();
    // Words45 gets a reward and Words20 has none, which lets one run check both forms of the
    // report.
    DesignInformation::Instance->ObjectiveForId("Words45")->Reward = Reward(Reward::Type::Shell, 40);
    Advance(0, 20);
    Advance(1, 45);
    test::Reports reports(game.Options().dataFolder);
    // Empties the reports gathered so far, so that the loop below sees those made from the return
    // onwards.
    reports.Take();
    Return();
    for (int quest = 0; quest < 2; ++quest) {
        game.Await(QuestRewardOverlay);
        game.Tap("Collect");
    }
    game.Wait(1);

    // The reward fields of each quest's report.
    std::map<std::string, std::map<std::string, int>> fields;
    for (const Json& report : reports.Take()) {
        if (report["event"] != "objectiveComplete") continue;
        // Indexing the map makes an entry for a quest even when its report has no reward fields.
        // That is why two entries are expected while the one for Words20 is empty.
        auto& reward = fields[report["properties"]["objectiveId"]];
        for (const auto& [key, value] : report["properties"].items()) {
            if (key.ends_with("Wallet") || key.ends_with("Received")) reward[key] = value;
        }
    }
    EXPECT_EQ(fields.size(), 2u);
    EXPECT_THAT(fields["Words20"], testing::IsEmpty());
    // A std::map is walked in key order, so shellsReceived comes before shellsWallet. The wallet
    // is the balance with the 40 in it, and is higher if the player held shells already.
    EXPECT_THAT(fields["Words45"], testing::ElementsAre(testing::Pair("shellsReceived", 40),
                                                        testing::Pair("shellsWallet", testing::Ge(40))));
}

// Auto-start would move on to a puzzle, yet the finished quest is shown first, with the window
// still on the main menu. Collect releases the move, and by then no panel is open and no happiness
// is left hidden.
TEST_F(QuestCardTest, ARewardIsPaidOnTheMenuBeforePlayGoesOnByItself) {
    ArriveWithQuests({.shells = 0});
    Advance(0, 20);
    PuzzleAutoStart::SetAutoStart(true);
    Return();
    game.Await(QuestRewardOverlay);
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
    game.Tap("Collect");
    game.Await(WindowType::PuzzleScene);
    EXPECT_EQ(game.Overlay(), Unconfigured);
    EXPECT_EQ(User().EarnedHappiness.hiddenCurrency, 0);
}

using GiftTest = test::MenuTest;

TEST_F(GiftTest, ThePrizeBoxPaysOnceAndTakesThePlaceOfTheCatch) {
    Arrive();
    TapExtra("PrizeBox");
    game.Await(DailyBoxOverlay);
    // Copied while the panel is open, and the balance is read before Collect, so the check uses
    // the prize that was really drawn. The three taps on the box and the Collect that follows must
    // add it once.
    const Reward prize = *UXState::Instance->LastBoughtItemInfo->Reward;
    const int before = User().GetCurrency(prize.CurrencyType());
    game.Wait(0.5);
    for (int tap = 0; tap < 3; ++tap) game.Tap(Vec2(720, 1140));
    game.Tap("Collect");
    EXPECT_EQ(User().GetCurrency(prize.CurrencyType()), before + prize.amount);
    EXPECT_EQ(User().UserStats.NumberOfDailyBoxesOpened, 1);
    game.Tap("DailyCatch");
    game.Await(GernericSingleButtonOverlay);
}

TEST_F(GiftTest, AStreakRewardNamesItsFishAfterTheArticleOfItsFirstSound) {
    for (const auto& [streaks, text] :
         {std::pair(1, "You've earned a Pufferfish!"), {3, "You've earned an Electric Blue Clownfish!"}}) {
        SCOPED_TRACE(text);
        Arrive();
        // One completed streak leads to the Pufferfish and three to the Electric Blue Clownfish,
        // which gives a name for "a" and one for "an". The currency added next is exactly what the
        // current streak requires, so the reward can be claimed on return.
        User().DailyPuzzleStreaksComplete = streaks;
        User().AddCurrency(User().GetDailyPuzzleStreakInfo().Requirement, CurrencyType::DailyPuzzlesComplete);
        Return();
        game.Tap("StreakReward");
        EXPECT_TRUE(game.Shows(text));
    }
}

TEST_F(GiftTest, TheFreeBucksAreSavedAndComeBackAfterTwelveHours) {
    Arrive({.bucks = 0});
    TapExtra("FreeGems");
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("11:59"));
    EXPECT_FALSE(game.CanTap("FreeGems"));

    game.Restart();
    EXPECT_EQ(User().Bucks.Currency(), 100);
    // The bucks were taken a few seconds before, so 12:00 less 8:52 leaves a little under 3:08,
    // shown as 3:7. The short form does not pad its numbers, while ToReadableString does. The
    // later skip of 3:08 completes the twelve hours.
    Clock::Get().Skip(8 * 3600 + 52 * 60);
    EXPECT_EQ(DailyRewardGems::Get().GetCooldownShort(), "3:7");
    EXPECT_EQ(DailyTimer::ToReadableString(3h + 7min), "03:07");
    EXPECT_FALSE(DailyRewardGems::Get().RewardAviable());
    Clock::Get().Skip(3 * 3600 + 8 * 60);
    EXPECT_TRUE(DailyRewardGems::Get().RewardAviable());
}

TEST_F(GiftTest, TheFreeBucksKeepTheirTwelveHoursAndAClockPutBackFindsNoHalfDayToPayAgain) {
    using namespace std::chrono;
    // The halves of a day begin at midnight and at noon UTC. The default start plus 20 hours is
    // 8:00 on the next day, so the first bucks are the morning's; 12 hours and a minute later it
    // is 20:01 and the evening's are paid.
    const auto day = floor<days>(Driver::DefaultStart) + days(1);
    Arrive({.bucks = 0});
    game.Away(20 * 3600);
    ASSERT_EQ(floor<minutes>(Clock::Get().UtcNow()), day + 8h);
    TapExtra("FreeGems");
    Clock::Get().Skip(12 * 3600 + 60);
    ASSERT_TRUE(DailyRewardGems::Get().RewardAviable());
    DailyRewardGems::Get().GetDailyReward();
    EXPECT_EQ(User().Bucks.Currency(), 2 * DailyRewardGems::RewardBucks);

    // Back in the morning, whose bucks were taken: the evening's were taken too, so the next come at midnight.
    game.Restart(day + 8h + 30min);
    // From 8:30 this leads to 20:31, in an evening already paid, so nothing is due although twelve
    // hours have gone by. One second before midnight the countdown reads 0:0 and still pays
    // nothing.
    Clock::Get().Skip(12 * 3600 + 60);
    EXPECT_FALSE(DailyRewardGems::Get().RewardAviable());
    Clock::Get().Skip(DailyPuzzleManager::SecondsUntilNextDailyPuzzle() - 1);
    EXPECT_EQ(DailyRewardGems::Get().GetCooldownShort(), "0:0");
    EXPECT_FALSE(DailyRewardGems::Get().RewardAviable());
    Clock::Get().Skip(1);
    EXPECT_TRUE(DailyRewardGems::Get().RewardAviable());
}

TEST_F(GiftTest, ANewPlayerHasNoDayPaidBeforeTheFirstStart) {
    game.Wait(1);
    User().SaveState();
    for (int start = 0; start < 2; ++start) {
        game.Restart();
        EXPECT_TRUE(User().DailyBoxDays.IsEmpty());
        // Called for its side effects: asking whether bucks are due must not record a half-day as
        // paid, so the stored list stays empty over both starts.
        DailyRewardGems::Get().RewardAviable();
        EXPECT_EQ(Settings::Get().GetText(DailyRewardGems::PartsKey), "[]");
    }
    EXPECT_TRUE(DailyRewardGems::Get().RewardAviable());
}

TEST_F(GiftTest, TheFreeBucksCountDownInDaysAndHoursPastADay) {
    Arrive();
    // Taken ahead for this half of the day and the two after it, as a clock that ran ahead can leave them.
    const std::int64_t half = ZotTime::CurrentClientTime() / (12 * 3600);
    // The stored list holds inclusive ranges of half-days, numbered by client time divided by
    // 43200 seconds. Taking half to half + 2 leaves half + 3 as the next to pay. It begins 36
    // hours after the noon at which this half began, and a few seconds have passed, so the menu
    // shows 1d 11h.
    Settings::Get().SetText(DailyRewardGems::PartsKey, fmt::format("[[{},{}]]", half, half + 2));
    DailyRewardGems::Get().LoadPrefs();
    game.Tap("Extras");
    game.Wait(1.5);
    EXPECT_TRUE(game.Shows("1d 11h")) << game.Describe();
    EXPECT_FALSE(game.CanTap("FreeGems"));
}

TEST_F(GiftTest, TheFreeBucksLogWhenTheyAreDueOnlyWhenThatChanges) {
    Arrive();
    Settings::Get().SetText(DailyRewardGems::PrefsKey, "2025-03-03 20:00:00");
    DailyRewardGems::Get().LoadPrefs();
    // Recording starts after the first load. The looks made twice by the test and then by the open
    // menu must leave one line, and another is written once a different due time has been loaded.
    const Log::Recorder log(Log::Level::Info);
    // Twice a second while the menu shows: once in the log.
    for (int look = 0; look < 2; ++look) DailyRewardGems::Get().RewardAviable();
    game.Wait(5);
    EXPECT_EQ(std::ranges::count(log.infos, "The free bucks are due at 2025-03-03 20:00:00"), 1);
    Settings::Get().SetText(DailyRewardGems::PrefsKey, "2025-03-03 21:00:00");
    DailyRewardGems::Get().LoadPrefs();
    DailyRewardGems::Get().RewardAviable();
    EXPECT_EQ(std::ranges::count(log.infos, "The free bucks are due at 2025-03-03 21:00:00"), 1);
}

TEST_F(GiftTest, AStoredTimeThatCannotBeReadCountsAsAbsent) {
    // The three dates lie in 2099 so that one read by mistake would hold the bucks back and fail
    // the check. They have another order of parts, a 30th of February and an hour 25.
    for (const char* stored : {"", "soon", "03.03.2099 12:00:00", "2099-02-30 12:00:00", "2099-03-03 25:00:00"}) {
        Settings::Get().SetText(DailyRewardGems::PrefsKey, stored);
        DailyRewardGems::Get().LoadPrefs();
        EXPECT_TRUE(DailyRewardGems::Get().RewardAviable()) << stored;
    }
}

/// A player whose device's clock ran a year ahead until it was put right.
struct ClockPutRightTest : test::MenuTest {
    // The run begins 365 days late, and a later Restart with the default start puts the clock
    // back, so times saved in between lie about a year ahead.
    ClockPutRightTest() : MenuTest({.simulatedStart = Driver::DefaultStart + std::chrono::days(365)}) {}

    // Looks the fish up anew at each call, because after a restart an earlier pointer could show
    // the old state. The player must own a RoyalGramma, as the result of the search is
    // dereferenced at once.
    static std::shared_ptr<Fish> Giver() { return *std::ranges::find(Tanks().Fish, "RoyalGramma", &Fish::FishId); }
};

TEST_F(ClockPutRightTest, NoDayBeforeTheFirstStartPaysUntilTheClockIsPastItAgain) {
    Arrive({.bucks = 0}, [] {
        // A time of 1 is long past, so the fish has a gift ready for the tap below. With the box
        // collected here and the bucks taken from the menu, these gifts are used up before the
        // clock goes back.
        Giver()->NextRewardReady = 1;
        User().CollectDailyBox(std::nullopt);
    });
    TooltipLayer::Get().OnFishTapped(*FishTankPlayArea::Kept()->AgentOf(Giver()));
    TapExtra("FreeGems");
    game.Wait(1);
    ASSERT_EQ(User().GetDailyBoxState(), DailyBoxState::Collected);
    const std::int64_t firstStart = User().UserStats.FirstLogin;
    const int hintDays = User().UserStats.NumberOfDailyHintRefreshes;

    // The second start is 36 hours after the first, on a later day and still far before
    // firstStart. A plain test for a changed day would pay there; the gifts must stay shut, and
    // the hint count and first login unchanged.
    for (const auto start : {Driver::DefaultStart, Driver::DefaultStart + std::chrono::hours(12 + 24)}) {
        game.Restart(start);
        game.Wait(2);
        EXPECT_EQ(User().GetDailyBoxState(), DailyBoxState::Collected);
        EXPECT_FALSE(User().TryHintRefresh());
        EXPECT_EQ(User().UserStats.NumberOfDailyHintRefreshes, hintDays);
        EXPECT_FALSE(Giver()->IsRewardReady());
        EXPECT_FALSE(DailyRewardGems::Get().RewardAviable());
        EXPECT_EQ(User().GetDailyPuzzleStatus(), DailyPuzzleStatus::Locked);
        EXPECT_EQ(User().UserStats.FirstLogin, firstStart);
    }
}

TEST_F(ClockPutRightTest, AQuestSlotThatWasCoolingDownFillsAfterAFullCooldown) {
    Arrive({}, [] {
        Quests().TryStartObjectives(ZotTime::CurrentClientTime(), false);
        // Counts the forced quests as done and then fills up the list of slots, so that every slot
        // is there to be unassigned. Each is left cooling down by the clock that is a year ahead.
        Quests().completedObjectivesCount = Count(DesignInformation::Instance->forcedObjectives);
        while (Count(Quests().progresses) < DesignInformation::Instance->objectiveSlots)
            Quests().progresses.emplace_back(Quests());
        for (ObjectiveProgress& slot : Quests().progresses) slot.UnassignObjective(true);
    });
    ASSERT_THAT(Quests().CurrentObjectives(), testing::IsEmpty());

    game.Restart(Driver::DefaultStart);
    // The stored end of the cooldown is a year away, so the slots can fill here only if the wait
    // is cut to one cooldown from the restart. The extra second passes its end.
    game.Wait(DesignInformation::Instance->objectiveCooldown + 1);
    EXPECT_EQ(Count(Quests().CurrentObjectives()), DesignInformation::Instance->objectiveSlots);
}

TEST_F(ClockPutRightTest, AFinishedQuestThatCoolsDownIsCollectedWhenItsCountdownEndsAndNotTappedBefore) {
    Arrive({}, [] { Quests().TryStartObjectives(ZotTime::CurrentClientTime(), false); });
    // Finished a minute ago by the clock that ran ahead, and not yet collected when the clock was put right.
    ObjectiveProgress& slot = Quests().progresses.at(0);
    slot.StartObjective(ZotTime::CurrentClientTime(), *DesignInformation::Instance->ObjectiveForId("Words20"),
                        User().GetPredicateData());
    // Written after StartObjective, so that starting the quest cannot replace these values. The
    // time is a minute past by the fast clock but about a year ahead after the restart, which is
    // what puts a finished quest into a countdown.
    slot.nextAvailableTime = ZotTime::CurrentClientTime() - 60;
    slot.progress = 20;
    slot.EvaluateIfComplete();
    User().SaveState();
    game.Restart(Driver::DefaultStart);

    game.Wait(2);
    EXPECT_TRUE(game.Shows("Next quest")) << game.Describe();
    EXPECT_FALSE(game.Shows("Quest is in cooldown state"));
    // With the 2 seconds above this reaches 8 seconds before the end of the cooldown: the quest is
    // accomplished but no panel has come. The 10 seconds allowed next run past the end.
    game.Wait(DesignInformation::Instance->objectiveCooldown - 10);
    EXPECT_EQ(Quests().progresses.at(0).Status(), ObjectiveStatus::Accomplished);
    EXPECT_EQ(game.Overlay(), Unconfigured);
    game.Await(QuestRewardOverlay, 10);
    EXPECT_TRUE(game.Shows("20/20"));
}

TEST_F(GiftTest, TheBrainPanelCountsUpAndHasNoLevelBeforeTheFirst) {
    Arrive({}, [] {
        // The panel counts from the 40 words last seen to the present total, 50 target words and 2
        // bonus words, which makes 52. At 0.35 seconds it is halfway, at 46.
        User().UserStats.SeenWordsSubmitted = 40;
        User().UserStats.TargetWordsSubmitted = 50;
        User().UserStats.BonusWordsSubmitted = 2;
    });
    TapExtra("Brain");
    game.Wait(0.35);
    EXPECT_TRUE(game.Shows("46 WORDS FOUND"));
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("52 WORDS FOUND") && game.Shows("Paddler"));

    game.Tap("Close");
    // The level is set while the panel is closed, so the second opening has to read it afresh and
    // show the names that go with level 2.
    User().BrainLevel = 2;
    TapExtra("Brain");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Snorkeler") && game.Shows("Diver"));
}

}  // namespace
}  // namespace quenzel
