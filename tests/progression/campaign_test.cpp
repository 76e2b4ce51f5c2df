/*
 * Plays a campaign event, the rally, from its intro to the grand prize and through the ways it can
 * go wrong: losses, restarts, waits, expiry and missing energy or fish. JoinRallyAt puts the
 * player at a node: 0 is Match1, 1 is Match2, 3 is Match3 and 4 the grand prize, with a chest at
 * 2. Tests then move between the map, the pregame overlay, the match and the menu by tapping, and
 * compare PlayerEvent and the player's balances. One test uses a copy of the rally's puzzles
 * without opponents, and the last checks the scroll arithmetic alone.
 */
#include "base/files.h"
#include "base/text.h"
#include "driver/events.h"
#include "driver/levels.h"
#include "driver/test_data.h"
#include "engine/ui/scroll_view.h"
#include "progression/campaign/campaign_screen.h"
#include "progression/events/event_overlays.h"
#include "progression/events/main_menu_event_button.h"
#include "progression/events/running_event.h"
#include "puzzle/match/match_overlays.h"
#include "services/store/iap_screen.h"
#include "state/ux_state.h"
#include "support/game_test.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {
namespace {

constexpr OverlayType SkipOverlay = OverlayType::VadavududoEventTimerOverrideOverlay;
// Longer than the rally has left to run, so being away this long, or moving its end back by as
// much, is enough to end it.
constexpr int RallySeconds = 200'000;

struct CampaignTest : test::GameTest {
    CampaignTest() : GameTest(WithRallyDesign()) {}

    // The cast is to a reference, so it throws when another scene is active and a test cannot go
    // on with the wrong screen.
    static UICampaignScreen& Map() { return dynamic_cast<UICampaignScreen&>(*UI().ActiveScene); }
    static int Energy() { return User().GetCurrency(CurrencyType::Stamina); }

    // The extra half second lets the new screen settle before the next tap.
    void TapInto(std::string_view button, WindowType window) {
        game.Tap(button);
        game.Await(window);
        game.Wait(0.5);
    }

    void TapInto(std::string_view button, OverlayType overlay) {
        game.Tap(button);
        game.Await(overlay);
        game.Wait(0.5);
    }

    // Stops once the contents are on show. The caller taps Collect, as what follows differs from
    // chest to chest.
    void OpenChest() {
        game.Await(OverlayType::EventChestOpen);
        game.Wait(0.5);
        game.Tap("Continue");
        game.Wait(1.5);
    }
};

TEST_F(CampaignTest, RunsFromTheIntroToTheGrandPrize) {
    StartRally(game);
    game.Await(EventSlide::Welcome);
    TapInto("Prize", OverlayType::FishTypeDetailOverlay);
    UI().OverlayManager->CloseActiveOverlay();
    EXPECT_EQ(game.Overlay(), EventSlide::Welcome);
    TapInto("Play", WindowType::CampaignMap);

    // On the first visit the map starts near one end and has moved to the other by the time the
    // rules appear. The chest shows up only on the way.
    EXPECT_LT(Map().scrollView->Position(), 100);
    EXPECT_FALSE(Map().treasureNodes[2]->unopenedRoot->IsActive());
    game.Await(EventSlide::Rules);
    EXPECT_EQ(Map().scrollView->Position(), Map().scrollView->MaxPosition());
    EXPECT_TRUE(Map().treasureNodes[2]->unopenedRoot->IsActive());
    TapInto("Okay", OverlayType::Unconfigured);
    EXPECT_TRUE(PlayerEvent().IsEventIntroViewed);
    EXPECT_FALSE(game.CanTap("Back"));
    // Match2 comes after Match1, so tapping it now must open nothing.
    TapInto("Match2", OverlayType::Unconfigured);

    // The three opponents choose their words at random, by a script and by guessing.
    const int energy = Energy(), shells = User().Shells.Currency();
    EnterMatch(game, "Match1");
    EXPECT_EQ(Energy(), energy - 1);
    FinishMatch(game, true);
    // The shells are paid when the match is won, before Continue is tapped.
    EXPECT_EQ(User().Shells.Currency(), shells + 40);
    TapInto("Continue", WindowType::CampaignMap);
    EXPECT_TRUE(game.Shows("1 of 3"));

    EnterMatch(game, "Match2");
    FinishMatch(game, true);
    const int bucks = User().Bucks.Currency();
    TapInto("Continue", WindowType::CampaignMap);
    EXPECT_NEAR(Map().progressBar->Percent(), 2.0 / 3, 0.001);
    OpenChest();
    EXPECT_TRUE(Map().isUIHidden);
    // Opening the chest shows the prize but does not yet count it. The 15 bucks arrive with
    // Collect.
    EXPECT_EQ(User().Bucks.Currency(), bucks);
    TapInto("Collect", OverlayType::Unconfigured);
    EXPECT_FALSE(Map().isUIHidden);
    EXPECT_EQ(User().Bucks.Currency(), bucks + 15);

    EnterMatch(game, "Match3");
    FinishMatch(game, true);
    const int fish = User().UserTanksState.NumberOfFish();
    TapInto("Continue", WindowType::CampaignMap);
    OpenChest();
    TapInto("Collect", EventSlide::Complete);
    EXPECT_EQ(User().UserTanksState.NumberOfFish(), fish + 1);
    TapInto("Continue", OverlayType::Unconfigured);
    TapInto("Back", WindowType::MainMenuScene);
    EXPECT_TRUE(User().UserStats.WonEvents.contains(EventId("Rally")));
    EXPECT_FALSE(game.CanTap("Event"));
}

TEST_F(CampaignTest, ALossOrAForfeitKeepsTheNodeAndPaysNothing) {
    JoinRallyAt(game, 1);
    // Leftovers of an earlier win are planted here: a reward still listed and rockets still
    // hidden. A loss must neither show nor release them.
    UXState::Instance->LastMapPuzzleNodeRewards = {{Reward::Type::RocketHint, 3}};
    User().AddHiddenCurrency(3, CurrencyType::RocketHint);
    const int rockets = User().RocketHints.Currency();
    EnterMatch(game, "Match2");
    const Puzzle* first = UI().PuzzleOnScreen();
    FinishMatch(game, false);
    EXPECT_EQ(User().RocketHints.Currency(), rockets) << "an earlier win's rewards were shown again";
    TapInto("Continue", WindowType::MainMenuScene);

    TapInto("Event", WindowType::CampaignMap);
    EnterMatch(game, "Match2");
    // A rematch is played on another puzzle, so a loss does not give its words away.
    EXPECT_NE(UI().PuzzleOnScreen(), first);
    TapInto("Back", OverlayType::GenericMultiButtonOverlay);
    TapInto("Yes", WindowType::MainMenuScene);
    game.Restart();
    // One loss and one forfeit make two, and the progress is still 1.
    EXPECT_EQ(PlayerEvent().NumLosses, 2);
    EXPECT_EQ(PlayerEvent().CurrentCampaignProgress, 1);
    EXPECT_FALSE(PlayerEvent().NodeHasBeenStarted);
}

TEST_F(CampaignTest, AMatchGoesOnAfterARestartAtNoFurtherCost) {
    JoinRallyAt(game, 0);
    EnterMatch(game, "Match1");
    // One word is found first, so that the restart has something to preserve. Comparing the
    // unfound words proves that it did.
    game.Spell(game.Unfound().front());
    const auto unfound = game.Unfound();
    const int energy = Energy();

    game.Restart();
    game.Await(WindowType::PuzzleScene);
    EXPECT_EQ(game.Unfound(), unfound);
    // The energy was spent on entering, and resuming must not take it again.
    EXPECT_EQ(Energy(), energy);
    FinishMatch(game, true);
    EXPECT_EQ(PlayerEvent().CurrentCampaignProgress, 1);
}

TEST_F(CampaignTest, AMatchThatOutlastsTheEventIsNotResumed) {
    JoinRallyAt(game, 0);
    EnterMatch(game, "Match1");
    game.Away(RallySeconds);
    game.Restart();
    game.Wait(3);
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
    EXPECT_FALSE(PlayerEvent().IsEventActive);
}

TEST_F(CampaignTest, AWaitIsDeclinedRefusedAndPaidFor) {
    JoinRallyAt(game, 3);
    // A wait of just over an hour, for which the price turns out to be 11 coins: 10 are refused
    // below and 11 are taken to the last one.
    LockNode(3700);
    TapInto("Match3", SkipOverlay);
    TapInto("Close", OverlayType::EventCampaignDialogReturn);
    TapInto("Continue", WindowType::MainMenuScene);

    User().Coins.currency = 10;
    TapInto("SkipWait", SkipOverlay);
    TapInto("Buy", SkipOverlay);
    // Being short of coins opens the store on top of the skip overlay, which stays the active one.
    // The store is therefore looked for among the overlay manager's objects.
    const auto stores = UI().OverlayManager->Object().FindAllBelow<IAPScreen>();
    ASSERT_EQ(stores.size(), 1);
    stores[0]->Close();
    EXPECT_TRUE(PlayerEvent().IsNodeTimerLocked);

    User().Coins.currency = 11;
    TapInto("Buy", OverlayType::Unconfigured);
    EXPECT_EQ(User().Coins.Currency(), 0);
    EXPECT_FALSE(PlayerEvent().IsNodeTimerLocked);
    EXPECT_FALSE(game.CanTap("SkipWait"));
}

TEST_F(CampaignTest, AWaitRunsOutOnTheMapAndOnTheMenu) {
    JoinRallyAt(game, 3);
    LockNode(5);
    // The lock was set while the map was already open, so the node has to be told to show it.
    Map().RefreshNode(3);
    TapInto("Match3", SkipOverlay);
    // Together with the half second in TapInto this outlasts the lock, and the overlay has to
    // close by itself.
    game.Wait(5);
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_FALSE(Map().levelNodes[3]->countdownWidget->IsActive());

    // The same wait once more, this time running out on the menu.
    LockNode(5);
    TapInto("Back", WindowType::MainMenuScene);
    TapInto("SkipWait", SkipOverlay);
    game.Wait(5);
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_FALSE(game.CanTap("SkipWait"));
}

TEST_F(CampaignTest, ExpiryTakesThePlayerOffTheMapAndClosesWhatIsOpen) {
    JoinRallyAt(game, 0);
    TapInto("Match1", OverlayType::PregameOverlay);
    // The event ends while the pregame is open, so both the overlay and the map have to go without
    // a tap.
    PlayerEvent().EventEndTime -= RallySeconds;
    game.Await(WindowType::MainMenuScene);
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    game.Restart();
    EXPECT_TRUE(PlayerEvent().HasCompletedEvent(EventId("Rally")));
}

TEST_F(CampaignTest, AGrandPrizeOpenedLateIsShownInFullAndCountsAsAWin) {
    JoinRallyAt(game, 4);
    // The event is over before the chest is opened, but a prize already reached is still handed
    // out.
    PlayerEvent().EventEndTime -= RallySeconds;
    OpenChest();
    TapInto("Collect", EventSlide::Complete);
    // Nothing may be left hidden, or the player would own bucks that the balance does not show.
    EXPECT_EQ(User().Bucks.hiddenCurrency, 0);
    TapInto("Continue", WindowType::MainMenuScene);
    EXPECT_TRUE(User().UserStats.WonEvents.contains(EventId("Rally")));
}

TEST_F(CampaignTest, ThePregameHoldsBackAPlayerShortOfFishButLetsThemLeave) {
    JoinRallyAt(game, 3, {.fish = 3});
    // The way back is hidden first, so the last check shows that leaving the pregame restores it.
    Map().CloseButton->SetActive(false);
    TapInto("Match3", OverlayType::PregameOverlay);
    EXPECT_TRUE(game.Shows("FIVE"));
    EXPECT_FALSE(game.CanTap("Play"));
    TapInto("Okay", OverlayType::Unconfigured);
    EXPECT_TRUE(game.CanTap("Back"));
}

TEST_F(CampaignTest, ThePregameWarnsOfAStrongOpponentAndAsksForEnergy) {
    // The limit lies between these two: against a strength of 10, an opponent of 12 is still fair
    // and one of 13 is too strong.
    EXPECT_FALSE(IsMatchTooHard(10, 12));
    EXPECT_TRUE(IsMatchTooHard(10, 13));

    JoinRallyAt(game, 0);
    PlayerEvent().CurrentEventLevel->OpponentFish.at(0).Value = 7;
    User().AddCurrency(-Energy(), CurrencyType::Stamina);
    TapInto("Match1", OverlayType::PregameOverlay);
    // The first Play only brings the warning and stays on the pregame. The second goes past it and
    // meets the next obstacle, the missing energy.
    TapInto("Play", OverlayType::PregameOverlay);
    EXPECT_TRUE(game.Shows("Pinch has much stronger fish"));
    EXPECT_EQ(PlayerEvent().RematchState, RematchState::SeenTooPowerful);

    TapInto("Play", OverlayType::RefillStamina);
    TapInto("Close", OverlayType::PregameOverlay);
    // Turning down the refill leaves the match unstarted, so nothing is lost by it.
    EXPECT_FALSE(PlayerEvent().NodeHasBeenStarted);
}

TEST_F(CampaignTest, WithNoEventItsScreensGiveWayAndChargeNothing) {
    Become(game, {});
    game.Wait(1);
    const int energy = Energy();
    UI().ShowOverlay(OverlayType::PregameOverlay);
    // There is no wait before this check: the overlay has to give way at once.
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_EQ(Energy(), energy);

    UI().ShowScreen(WindowType::CampaignMap);
    game.Wait(2);
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
    MainMenuEventButton& button = *UI().ActiveScene->Object().FindAllBelow<MainMenuEventButton>().at(0);
    EXPECT_FALSE(button.Object().IsActive());

    // The button is hidden without an event, so the tease is set up by hand and its handler called
    // directly.
    button.SetupTease();
    button.OnEventTap();
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("beat level 20 to unlock"));
}

/// The rally's puzzles, to be played alone.
struct SoloPuzzles {
    SoloPuzzles() {
        const std::string rally = ReadFile(test::DataPath("rally/puzzles/daily.json"));
        // The copy differs only in the entries removed. The test makes sure that its level then
        // has no opponent.
        WriteFile(folder.Path() / "puzzles/daily.json", ReplaceAll(rally, R"("O":1,)", ""));
    }

    EngineOptions Options() const {
        EngineOptions options = WithRallyDesign();
        options.extraAssets.push_back(folder.Path());
        return options;
    }

    TemporaryFolder folder;
};

// The order of the bases matters. SoloPuzzles comes first so that its folder exists and is filled
// before Options passes it to GameTest, and it is destroyed only after the game.
struct SoloCampaignTest : SoloPuzzles, test::GameTest {
    SoloCampaignTest() : GameTest(Options()) {}
};

TEST_F(SoloCampaignTest, AWonNodeShowsItsRewards) {
    JoinRallyAt(game, 0);
    const int hints = User().BasicHints.Currency();
    game.Tap("Match1");
    game.Await(WindowType::PuzzleScene);
    ASSERT_FALSE(PlayerEvent().CurrentEventLevel->HasOpponent());
    SolveLevel(game);
    game.Tap("Continue");
    game.Await(OverlayType::FeedFishOverlay);
    game.Wait(0.5);
    game.Tap("Continue");
    game.Wait(4);
    ASSERT_EQ(PlayerEvent().CurrentCampaignProgress, 1);
    ASSERT_EQ(User().BasicHints.AllCurrency(), hints + 2);
    // AllCurrency counts the two hints even while they are hidden. Currency has to agree with it,
    // which shows that the rewards were shown and released.
    EXPECT_EQ(User().BasicHints.Currency(), hints + 2);
}

// The results run from 1 at the start to 0 at the end. In the second case the place sits 0.7 of
// the view from its start: 1450 - 700 = 750 of a scrollable 3000, which gives 1 - 0.25 = 0.75.
// Places too near an end are clamped to 0 or 1.
TEST(CampaignScroll, BringsAPlaceToItsAnchorAsFarAsTheEndsAllow) {
    EXPECT_FLOAT_EQ(NormalizedScrollFor(2000, 0.5f, 4000, 1000), 0.5f);
    EXPECT_FLOAT_EQ(NormalizedScrollFor(1450, 0.3f, 4000, 1000), 0.75f);
    EXPECT_EQ(NormalizedScrollFor(3900, 0.5f, 4000, 1000), 0);
    EXPECT_EQ(NormalizedScrollFor(100, 0.5f, 4000, 1000), 1);
    // Content no larger than the view leaves nothing to scroll, and the answer is 0 where a
    // division by the range would fail.
    EXPECT_EQ(NormalizedScrollFor(100, 0.5f, 1000, 1000), 0);
}

}  // namespace
}  // namespace quenzel
