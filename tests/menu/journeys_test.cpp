#include "driver/levels.h"
#include "engine/resources/settings.h"
#include "progression/daily/daily_reward_gems.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "support/menu_test.h"
#include "support/reports.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/tooltips/tooltip_layer.h"

namespace quenzel {
namespace {

using enum OverlayType;

/// A player who does whatever the game suggests.
class JourneyTest : public test::MenuTest {
protected:
    using MenuTest::MenuTest;

    /// Plays levels and answers prompts until the condition holds.
    void FollowUntil(const std::function<bool()>& arrived) {
        for (int looks = 0; !arrived(); ++looks) {
            if (looks > 3000) throw DriveError("The player is stuck: {}", game.Describe());
            if (game.Overlay() != Unconfigured && (seen.empty() || seen.back() != game.Overlay())) {
                seen.push_back(game.Overlay());
            }
            Act();
            game.Wait(0.25);
        }
    }

    bool IsAtRest() const { return game.Overlay() == Unconfigured && game.CanTap("Play"); }

    /// Waits out the pause between two prompts too.
    void FollowToTheMenu() {
        do {
            FollowUntil([this] { return IsAtRest(); });
            game.Wait(1.5);
        } while (!IsAtRest());
    }

    /// The first appearances of these overlays, in the order in which they came.
    std::vector<OverlayType> SeenOf(const std::vector<OverlayType>& overlays) const {
        std::vector<OverlayType> firsts;
        for (const OverlayType overlay : seen) {
            if (std::ranges::count(overlays, overlay) && !std::ranges::count(firsts, overlay))
                firsts.push_back(overlay);
        }
        return firsts;
    }

    std::vector<OverlayType> seen;

private:
    static std::vector<const FishConfig*> Affordable() { return Tanks().GetPurchasableFish(User().Shells.Currency()); }

    void Act() {
        if (game.Overlay() == ShopScreen) {
            game.Wait(0.5);
            game.Tap("Pick" + Affordable().at(0)->Id);
            return game.Tap("Buy");
        }
        if (AcceptPrompt(game)) return;
        if (!game.Unfound().empty()) return SolveLevel(game);
        if (IsAtRest()) game.Tap(Affordable().empty() ? "Play" : "FishShop");
    }
};

TEST_F(JourneyTest, ANewPlayerIsGuidedToLevelTwelveAndAGrowingReef) {
    FollowUntil([] { return User().CurrentLevelNumber() == 12; });
    const std::vector guides = {GameIntroOverlay, BuyFirstFishOverlay,  FTUE_PlayNextLevel,
                                QuestFTUE,        BuySecondFishOverlay, BuyDecoOverlay};
    EXPECT_EQ(SeenOf(guides), guides);
    EXPECT_THAT(seen, testing::Contains(QuestRewardOverlay));
    EXPECT_EQ(Count(FishTankPlayArea::Kept()->FishMap), Tanks().NumberOfFish());

    game.Restart();
    EXPECT_EQ(User().CurrentLevelNumber(), 12);
    EXPECT_GE(Tanks().NumberOfFish(), 2);
    EXPECT_GE(Tanks().TotalDecos(), 1);
}

TEST_F(JourneyTest, ANewPlayerWhoBacksOutMeetsThePromptsInTheOrderOfTheChain) {
    test::Reports reports(game.Options().dataFolder);
    game.Await(WindowType::PuzzleScene);
    game.Tap("Back");
    game.Await(WindowType::MainMenuScene);
    FollowUntil([] { return User().CurrentLevelNumber() == 17; });

    // What the menu showed on each visit, by the level that was to be played next.
    std::map<int, std::vector<std::string>> menuPrompts;
    std::vector<std::string> inPuzzles;
    for (const Json& report : reports.Take()) {
        if (report["event"] != "popupViewed") continue;
        const Json& properties = report["properties"];
        const auto popup = properties["popupID"].get<std::string>();
        properties["windowID"] == "MainMenuScene" ? menuPrompts[properties["levelNumber"].get<int>()].push_back(popup)
                                                  : inPuzzles.push_back(popup);
    }
    using testing::ElementsAre;
    EXPECT_THAT(menuPrompts[2], ElementsAre("GameIntroOverlay"));
    EXPECT_EQ(menuPrompts[3].front(), "BuyFirstFishOverlay");
    EXPECT_EQ(menuPrompts[3].back(), "FTUE_PlayNextLevel");
    EXPECT_THAT(menuPrompts[4], ElementsAre("QuestFTUE", "FTUE_PlayNextLevel"));
    // The first quest's happiness is counted before the level that the prompt starts.
    EXPECT_THAT(menuPrompts[5], ElementsAre("QuestRewardOverlay", "FTUE_PlayNextLevel", "CutsceneOverlay"));
    EXPECT_EQ(menuPrompts[6].front(), "BuySecondFishOverlay");
    EXPECT_THAT(menuPrompts[13], testing::IsSupersetOf({"DailyPuzzleQuestIntro", "FTUE_PlayDailyPuzzle"}));
    // The menu's own overlays stay on the menu.
    for (const std::string_view menuOnly : {"QuestRewardOverlay", "CutsceneOverlay", "YouBoughtOverlay"}) {
        EXPECT_THAT(inPuzzles, testing::Not(testing::Contains(menuOnly)));
    }
    EXPECT_EQ(User().UserStats.DailyPuzzlesCompleted, 1);
}

TEST_F(JourneyTest, QuestsLeadFromTheLastDecorationToTheSecondTank) {
    const auto& tanks = DesignInformation::Instance->FishTankConfig;
    const std::string secondTank = tanks[1].Name;
    const int needed = tanks[1].RequiredHappiness;
    Arrive({.level = 60, .decorations = Count(tanks[0].Decorations)},
           [needed] { User().EarnedHappiness.currency = needed - 1; });
    ASSERT_EQ(game.Overlay(), Unconfigured);

    // The player keeps enough for a fish, so that the menu waits between levels.
    while (Tanks().NumberOfTanks() == 1 && User().CurrentLevelNumber() < 80) {
        game.Tap("Play");
        SolveLevel(game);
        FollowToTheMenu();
    }
    EXPECT_TRUE(game.Shows(secondTank));
    EXPECT_EQ(SeenOf({QuestRewardOverlay, BuyTankOverlay}), (std::vector{QuestRewardOverlay, BuyTankOverlay}));
    game.Restart();
    EXPECT_EQ(Tanks().SelectedTank, 1);
}

TEST_F(JourneyTest, ADailyPuzzleThatFinishesAQuestCountsUpOnlyOnceTheQuestIsCollected) {
    // One more daily puzzle completes the streak, and the first quest counts the words that it takes.
    Arrive({}, [] {
        User().DailyPuzzlesComplete.currency = User().GetDailyPuzzleStreakInfo().Requirement - 1;
        Quests().completedObjectivesCount = 0;
    });
    game.Tap("DailyPuzzle");
    game.Await(WindowType::PuzzleScene);
    SolveLevel(game);
    game.Tap("Continue");
    game.Await(WindowType::MainMenuScene);
    game.Await(QuestRewardOverlay);
    game.Wait(3);
    EXPECT_GT(User().DailyPuzzlesComplete.hiddenCurrency, 0) << "The count went up behind the quest's reward";

    // Then it counts up where the player sees it, and the streak's reward is offered.
    for (int looks = 0; looks < 80 && !game.CanTap("StreakReward"); ++looks) {
        AcceptPrompt(game);
        game.Wait(0.25);
    }
    EXPECT_TRUE(game.CanTap("StreakReward")) << game.Describe();
    EXPECT_EQ(User().DailyPuzzlesComplete.hiddenCurrency, 0);
}

TEST_F(JourneyTest, ThreeDaysBringThreePuzzlesThreeCatchesAndAStreakReward) {
    Arrive({}, [] { User().HasSeenDailyPuzzleFTUE = false; });
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        // On the first day it is the introduction that leads to the puzzle.
        if (day > 1) {
            game.Away(ZotTime::SecondsPerDay);
            game.Restart();
            game.Await(DailyCatchRewardOverlay);
            FollowToTheMenu();
            game.Tap("DailyPuzzle");
        }
        FollowUntil([day] { return User().UserStats.DailyPuzzlesCompleted == day; });
        FollowToTheMenu();
        EXPECT_FALSE(game.CanTap("DailyPuzzle"));

        ASSERT_EQ(game.CanTap("StreakReward"), day == 2);
        if (day == 2) {
            const int bucks = User().Bucks.Currency();
            game.Tap("StreakReward");
            game.Tap("Collect");
            EXPECT_EQ(User().Bucks.Currency(), bucks + 40);
        }
        EXPECT_TRUE(game.Shows(day == 1 ? "1/2" : day == 2 ? "Done!" : "1/3"));

        const int fish = Tanks().NumberOfFish(), bucks = User().Bucks.Currency();
        game.Tap("DailyCatch");
        FollowUntil([fish] { return Tanks().NumberOfFish() > fish; });
        EXPECT_EQ(User().Bucks.Currency(), bucks);
        FollowToTheMenu();
        EXPECT_EQ(User().GetDailyBoxState(), DailyBoxState::Collected);
    }
    EXPECT_THAT(seen, testing::Contains(FTUE_PlayDailyPuzzle));
    EXPECT_EQ(User().CurrentLevelNumber(), 24);
}

/// What the daily rewards have paid so far.
struct DailyPay {
    int catches = 0, hints = 0, bucks = 0, gifts = 0, puzzles = 0, streaks = 0;

    DailyPay operator-(const DailyPay& earlier) const {
        return {catches - earlier.catches, hints - earlier.hints,     bucks - earlier.bucks,
                gifts - earlier.gifts,     puzzles - earlier.puzzles, streaks - earlier.streaks};
    }
    bool operator==(const DailyPay&) const = default;
    friend void PrintTo(const DailyPay& pay, std::ostream* out) {
        *out << fmt::format("catches {}, hints {}, bucks {}, gifts {}, puzzles {}, streaks {}", pay.catches, pay.hints,
                            pay.bucks, pay.gifts, pay.puzzles, pay.streaks);
    }
};

/// A player who takes every daily reward there is at each start, whatever the clock reads. They began the day before.
class DailyRewardTest : public JourneyTest {
protected:
    DailyRewardTest() : JourneyTest({.simulatedStart = Driver::DefaultStart - std::chrono::days(1)}) {}

    static std::shared_ptr<Fish> Giver() { return *std::ranges::find(Tanks().Fish, "RoyalGramma", &Fish::FishId); }

    DailyPay Paid() const {
        const UserStats& stats = User().UserStats;
        return {stats.NumberOfDailyBoxesOpened, stats.NumberOfDailyHintRefreshes, bucks, gifts,
                stats.DailyPuzzlesCompleted,    User().DailyPuzzleStreaksComplete};
    }

    void TakeEveryDailyReward() {
        FollowToTheMenu();
        if (game.CanTap("DailyPuzzle")) {
            game.Tap("DailyPuzzle");
            game.Await(WindowType::PuzzleScene);
            SolveLevel(game);
            game.Tap("Continue");
            game.Await(WindowType::MainMenuScene);
            FollowToTheMenu();
        }
        if (game.CanTap("StreakReward")) {
            game.Tap("StreakReward");
            FollowToTheMenu();
        }
        const int fish = Tanks().NumberOfFish();
        game.Tap("DailyCatch");
        FollowUntil(
            [this, fish] { return Tanks().NumberOfFish() > fish || game.Overlay() == GernericSingleButtonOverlay; });
        FollowToTheMenu();

        const int shells = User().Shells.Currency();
        TooltipLayer::Get().OnFishTapped(*FishTankPlayArea::Kept()->AgentOf(Giver()));
        gifts += (User().Shells.Currency() - shells) / Giver()->GetGeneratedRewards().front().amount;
        const int wallet = User().Bucks.Currency();
        game.Tap("Extras");
        game.Wait(0.5);
        if (game.CanTap("FreeGems")) game.Tap("FreeGems");
        bucks += (User().Bucks.Currency() - wallet) / DailyRewardGems::RewardBucks;
        game.Tap("Close");
    }

    static constexpr DailyPay Day{1, 1, 1, 1, 1, 0}, None{};

    /// Starts on days counted from the first, at whole hours.
    struct Start {
        int day, hour;
        DailyPay paid;
    };

    void ExpectEachStartToPay(const std::vector<Start>& starts) {
        using namespace std::chrono;
        Arrive({}, [] { Giver()->NextRewardReady = 1; });
        DailyPay before = Paid();
        for (const auto& [day, hour, paid] : starts) {
            SCOPED_TRACE(fmt::format("day {} at {}:00", day, hour));
            game.Restart(floor<days>(Driver::DefaultStart) + days(day) + hours(hour));
            TakeEveryDailyReward();
            EXPECT_EQ(Paid() - before, paid);
            before = Paid();
        }
    }

    int bucks = 0, gifts = 0;
};

TEST_F(DailyRewardTest, EachDayPaysOnceHoweverOftenTheClockGoesBackToItAndOnAgain) {
    // The first day's puzzle and the second's complete the first streak.
    ExpectEachStartToPay({{0, 12, Day},
                          {1, 12, {1, 1, 1, 1, 1, 1}},
                          {0, 13, None},
                          {1, 13, None},
                          {0, 14, None},
                          {1, 14, None},
                          {2, 12, Day}});
}

TEST_F(DailyRewardTest, AGameSavedBeforeThePaidDaysWereKeptPaysNoneOfItsLastDaysAgain) {
    using namespace std::chrono;
    const auto day = floor<days>(Driver::DefaultStart);
    ExpectEachStartToPay({{1, 12, Day}});
    // What a game saved before then holds: the last day of each, and the wait of the free bucks.
    game.RestartWith([] {
        User().DailyBoxDays = User().HintRefreshDays = User().DailyPuzzleDays = Giver()->RewardDays = PaidDays();
        Settings::Get().Remove(DailyRewardGems::PartsKey);
    });
    // The first day was never paid, and pays but for the fish, whose wait began when it last gave; its puzzle completes
    // the first streak with the second's. The second day pays nothing again.
    const std::pair<sys_seconds, DailyPay> starts[] = {{day + 13h, {1, 1, 1, 0, 1, 1}}, {day + days(1) + 13h, {}}};
    for (const auto& [start, paid] : starts) {
        SCOPED_TRACE(fmt::format("{} hours on", duration_cast<hours>(start - day).count()));
        const DailyPay before = Paid();
        game.Restart(start);
        TakeEveryDailyReward();
        EXPECT_EQ(Paid() - before, paid);
    }
}

TEST_F(DailyRewardTest, AClockPutRightFromAYearAheadOpensTheDaysBetweenButNotThoseThatItPaid) {
    // Put right, the clock finds the first day never paid, but for the fish, which gave last a year ahead and waits a
    // whole day from now. Its puzzle completes a streak with the one a year ahead.
    ExpectEachStartToPay({{365, 12, Day},
                          {0, 12, {1, 1, 1, 0, 1, 1}},
                          {1, 12, Day},
                          {0, 13, None},
                          {1, 13, None},
                          {365, 12, None},
                          {366, 12, Day}});
}

}  // namespace
}  // namespace quenzel
