#include <numeric>
#include <random>

#include "driver/levels.h"
#include "driver/view.h"
#include "engine/resources/settings.h"
#include "progression/daily/daily_reward_gems.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/player/save_slot.h"
#include "state/puzzles/daily_puzzle_manager.h"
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

TEST_F(JourneyTest, TheFeedingAfterALevelPlaysThroughATapLateForTheLevelsEndAndItsTitleAgreesWithTheCoins) {
    // The second level brings the coins for a first fish, which the player then buys.
    const struct {
        int level;
        const char* title;
    } ends[] = {{1, "Save up for a fish!"}, {2, "Time for your first fish!"}, {3, "Feeding time!"}};
    for (const auto& [level, title] : ends) {
        SCOPED_TRACE(level);
        FollowUntil([&] { return User().CurrentLevelNumber() > level && game.CanTap("Continue"); });
        ASSERT_EQ(game.Window(), WindowType::PuzzleScene);
        const Vec2 onContinue = FindBy(view::Buttons(), &view::Target::name, "Continue")->point;

        // The level's end goes on by itself, just as the player taps.
        game.Await(FeedFishOverlay);
        game.Tap(onContinue);
        EXPECT_EQ(game.Overlay(), FeedFishOverlay);
        // The coins fly, and then the fish are fed under the title.
        EXPECT_TRUE(game.WaitUntil([] { return User().Shells.hiddenCurrency == 0; }, 3));
        game.Wait(0.8);
        EXPECT_EQ(game.Overlay(), FeedFishOverlay);
        EXPECT_TRUE(game.Shows(title)) << game.Describe();
        game.Tap("Continue");
    }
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
    /// The gifts of the fish that give every 2, 3 and 5 days.
    int every2 = 0, every3 = 0, every5 = 0;

    DailyPay operator-(const DailyPay& earlier) const {
        return {catches - earlier.catches, hints - earlier.hints,     bucks - earlier.bucks,
                gifts - earlier.gifts,     puzzles - earlier.puzzles, streaks - earlier.streaks,
                every2 - earlier.every2,   every3 - earlier.every3,   every5 - earlier.every5};
    }
    DailyPay operator+(const DailyPay& other) const {
        return {catches + other.catches, hints + other.hints,     bucks + other.bucks,
                gifts + other.gifts,     puzzles + other.puzzles, streaks + other.streaks,
                every2 + other.every2,   every3 + other.every3,   every5 + other.every5};
    }
    bool operator==(const DailyPay&) const = default;
    friend void PrintTo(const DailyPay& pay, std::ostream* out) {
        *out << fmt::format("catches {}, hints {}, bucks {}, gifts {}, puzzles {}, streaks {}", pay.catches, pay.hints,
                            pay.bucks, pay.gifts, pay.puzzles, pay.streaks);
        if (pay.every2 || pay.every3 || pay.every5) {
            *out << fmt::format(", every 2 days {}, 3 days {}, 5 days {}", pay.every2, pay.every3, pay.every5);
        }
    }
};

/// A player who takes every daily reward there is at each start, whatever the clock reads. They began the day before.
class DailyRewardTest : public JourneyTest {
protected:
    /// In a time zone so far ahead of UTC.
    explicit DailyRewardTest(std::chrono::seconds utcOffset = {})
        : JourneyTest(
              {.simulatedStart = Driver::DefaultStart - std::chrono::days(1), .simulatedUtcOffset = utcOffset}) {}

    static std::shared_ptr<Fish> Giver() { return *std::ranges::find(Tanks().Fish, "RoyalGramma", &Fish::FishId); }

    DailyPay Paid() const {
        const UserStats& stats = User().UserStats;
        return {stats.NumberOfDailyBoxesOpened,
                stats.NumberOfDailyHintRefreshes,
                bucks,
                gifts,
                stats.DailyPuzzlesCompleted,
                User().DailyPuzzleStreaksComplete,
                slowGifts[0],
                slowGifts[1],
                slowGifts[2]};
    }

    /// The fish that give every 2, 3 and 5 days, beside the one that gives every day.
    static constexpr const char* SlowGivers[] = {"Mandarinfish", "Boxfish", "StingRay"};

    static void AddSlowGivers() {
        for (const char* species : SlowGivers)
            Tanks().AddFish(std::make_shared<Fish>(*DesignInformation::Instance->FishConfigForId(species)));
        for (const auto& fish : Tanks().Fish) fish->NextRewardReady = 1;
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
        // Those of the daily catch are not counted.
        for (int slow = 0; countSlowGivers && slow < std::ssize(SlowGivers); ++slow) {
            const auto fish = std::ranges::find(Tanks().Fish, SlowGivers[slow], &Fish::FishId);
            if (fish == Tanks().Fish.end()) continue;
            const std::string before = WriteJson((*fish)->AsJSONObject());
            TooltipLayer::Get().OnFishTapped(*FishTankPlayArea::Kept()->AgentOf(*fish));
            game.Wait(0.25);
            slowGifts[slow] += WriteJson((*fish)->AsJSONObject()) != before;
        }
        const int wallet = User().Bucks.Currency();
        game.Tap("Extras");
        game.Wait(0.5);
        if (game.CanTap("FreeGems")) game.Tap("FreeGems");
        bucks += (User().Bucks.Currency() - wallet) / DailyRewardGems::RewardBucks;
        game.Tap("Close");
    }

public:
    static constexpr DailyPay Day{1, 1, 1, 1, 1, 0}, None{};

    /// Starts on days counted from the first, at whole hours, or a clock that moves on so far while the game is in the
    /// background.
    struct Start {
        int day, hour;
        DailyPay paid;
        bool whileAway = false;
    };

protected:
    static Clock::Instant At(int day, int hour) {
        using namespace std::chrono;
        return floor<days>(Driver::DefaultStart) + days(day) + hours(hour);
    }

    /// With `streaksOfPuzzles` the streaks expected are those that the puzzles expected complete, so that a streak
    /// grows with paid puzzles alone.
    void ExpectEachStartToPay(const std::vector<Start>& starts, bool withSlowGivers = false,
                              bool streaksOfPuzzles = false) {
        Arrive({}, [withSlowGivers] {
            if (withSlowGivers) AddSlowGivers();
            Giver()->NextRewardReady = 1;
        });
        countSlowGivers = withSlowGivers;
        DailyPay before = Paid();
        int puzzles = 0, streaks = 0, nextStreakAt = DailyPuzzleManager::GetDailyStreakRequirement(0);
        for (auto [day, hour, paid, whileAway] : starts) {
            if (streaksOfPuzzles) {
                puzzles += paid.puzzles;
                paid.streaks = 0;
                for (; puzzles >= nextStreakAt; ++paid.streaks) {
                    nextStreakAt += DailyPuzzleManager::GetDailyStreakRequirement(++streaks);
                }
            }
            SCOPED_TRACE(fmt::format("day {} at {}:00{}", day, hour, whileAway ? ", moved on while away" : ""));
            if (whileAway) {
                game.Away(std::chrono::duration<double>(At(day, hour) - Clock::Get().UtcNow()).count());
            } else {
                game.Restart(At(day, hour));
            }
            TakeEveryDailyReward();
            EXPECT_EQ(Paid() - before, paid);
            before = Paid();
        }
    }

    int bucks = 0, gifts = 0;
    std::array<int, std::size(SlowGivers)> slowGifts{};
    bool countSlowGivers = true;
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
    // Put right, the clock finds the first day never paid; its puzzle completes a streak with the one a year ahead.
    ExpectEachStartToPay({{365, 12, Day},
                          {0, 12, {1, 1, 1, 1, 1, 1}},
                          {1, 12, Day},
                          {0, 13, None},
                          {1, 13, None},
                          {365, 12, None},
                          {366, 12, Day}});
}

/// A clock history, counted against an honest player over the same real days: a reading that is not ahead of the real
/// day pays what the honest player gets on it, and a day paid ahead never pays again.
struct ClockHistory {
    const char* name;
    std::function<std::vector<DailyRewardTest::Start>()> starts;

    friend void PrintTo(const ClockHistory& history, std::ostream* out) { *out << history.name; }
};

class ClockHistoryTest : public DailyRewardTest, public testing::WithParamInterface<ClockHistory> {
public:
    static std::vector<ClockHistory> Histories() {
        // The first start was the day before day 0, when the player had that day's hints. Streaks follow the puzzles.
        const DailyPay Bucks{.bucks = 1}, FirstDay{1, 0, 1, 1, 1, 0};
        return {
            {"AYearAheadWhileAwayThenRight",
             [=] {
                 return std::vector<Start>{{0, 12, Day}, {365, 12, Day, true}, {1, 12, Day}, {2, 12, Day}};
             }},
            {"NineDaysPaidAheadTenDaysApartThenEveryRealDay",
             [=] {
                 std::vector<Start> starts{{0, 9, Day}};
                 for (int ahead = 10; ahead <= 90; ahead += 10) {
                     starts.push_back({ahead, 9, Day});
                 }
                 // The days paid ahead pay nothing again but the bucks of their other half.
                 for (int day = 1; day <= 21; ++day) starts.push_back({day, 12, day % 10 == 0 ? Bucks : Day});
                 return starts;
             }},
            {"ThirtyRandomDaysPaidAheadThenEveryRealDay",
             [=] {
                 std::vector<int> days(45);
                 std::iota(days.begin(), days.end(), 1);
                 std::shuffle(days.begin(), days.end(), std::mt19937(30));
                 days.resize(30);
                 std::vector<Start> starts{{0, 9, Day}};
                 for (const int ahead : days) starts.push_back({ahead, 9, Day});
                 for (int day = 1; day <= 46; ++day) {
                     starts.push_back({day, 12, std::ranges::count(days, day) ? Bucks : Day});
                 }
                 return starts;
             }},
            {"ThirtyDaysBackBeforeTheFirstStartAndOnADayAtEachStart",
             [=] {
                 std::vector<Start> starts{{-1, 14, FirstDay}, {0, 12, Day}};
                 for (int day = -31; day <= -2; day += 3) starts.push_back({day, 12, None});
                 for (const int day : {-1, 0}) starts.push_back({day, 16, None});
                 starts.push_back({1, 12, Day});
                 return starts;
             }},
            {"AGiftOn2038January18ThenOnIn2038And2040And2100",
             [=] {
                 return std::vector<Start>{{4704, 12, Day}, {4705, 12, Day}, {4706, 12, Day},
                                           {5417, 12, Day}, {5418, 12, Day}, {27332, 12, Day}};
             }},
        };
    }
};

TEST_P(ClockHistoryTest, PaysNoDayTwiceNoneBeforeTheFirstStartAndEveryDayAnHonestPlayerReaches) {
    ExpectEachStartToPay(GetParam().starts(), false, true);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockHistoryTest, testing::ValuesIn(ClockHistoryTest::Histories()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, AFishOfEverySoManyDaysGivesOnceInThemWithTheClockPutBackBeforeEachRealDay) {
    // Before each real day from the first start on, the clock is put back a longer wait than any fish has. An honest
    // player over the same days gets the gifts of the first day and of every 2, 3 and 5 days after.
    std::vector<Start> starts{{-1, 13, {1, 0, 1, 1, 1, 0, 1, 1, 1}}};
    for (int day = 0; day <= 9; ++day) {
        starts.push_back({day - 6, 12, None});
        starts.push_back(
            {day, 13, Day + DailyPay{.every2 = day % 2 == 1, .every3 = day % 3 == 2, .every5 = day % 5 == 4}});
    }
    ExpectEachStartToPay(starts, true, true);
}

/// Thirteen hours ahead of UTC, where the first start at noon UTC falls on the next local day, an hour after midnight.
class FarEastTest : public DailyRewardTest {
protected:
    FarEastTest() : DailyRewardTest(std::chrono::hours(13)) {}
};

TEST_F(FarEastTest, TheLocalDayBeforeTheFirstStartPaysNothingThoughTheStartWasOnItInUtc) {
    // Hours are UTC. The local day of the first start pays, but for the hints of the start itself; the local day
    // before it and the one before that pay nothing; the next local days pay.
    ExpectEachStartToPay({{-1, 13, {1, 0, 1, 1, 1, 0}}, {0, 13, Day}, {-2, 13, None}, {-2, 5, None}, {1, 13, Day}},
                         false, true);
}

TEST_F(DailyRewardTest, AnHonestPlayerAtRandomHoursGetsEveryRewardOnEachDayItIsDue) {
    Arrive({}, [] {
        AddSlowGivers();
        Giver()->NextRewardReady = 1;
    });
    std::mt19937 random(29);
    std::optional<Clock::Instant> lastBucks;
    std::array<int, std::size(SlowGivers)> lastGift{-100, -100, -100};
    constexpr int Intervals[] = {2, 3, 5};
    for (int day = 0; day < 30; ++day) {
        const int hour = std::uniform_int_distribution(0, 23)(random);
        SCOPED_TRACE(fmt::format("day {} at {}:00", day, hour));
        const Clock::Instant now = At(day, hour);
        DailyPay due = Day;
        due.bucks = !lastBucks || now - *lastBucks >= std::chrono::hours(12);
        for (int slow = 0; slow < std::ssize(Intervals); ++slow) {
            const bool isDue = day - lastGift[slow] >= Intervals[slow];
            (slow == 0 ? due.every2 : slow == 1 ? due.every3 : due.every5) = isDue;
            if (isDue) lastGift[slow] = day;
        }
        if (due.bucks) lastBucks = now;

        const DailyPay before = Paid();
        game.Restart(now);
        TakeEveryDailyReward();
        DailyPay paid = Paid() - before;
        paid.streaks = 0;
        EXPECT_EQ(paid, due);
    }
}

}  // namespace
}  // namespace quenzel
