/*
 * Drives the main menu as a player would and checks what it shows, offers, pays and keeps. Most
 * tests put the player in a chosen state with Arrive, whose optional callback edits that state,
 * then tap buttons by name and wait for a window or overlay. An overlay of Unconfigured means that
 * none is open. State changed after arriving is often followed by Return or another Arrive, so
 * that the menu comes up again with it. Some tests restart the game before checking, which shows
 * that a change was saved and not just held in memory. The last tests run with the debug option on
 * and reach the tools behind the Debug button.
 */
#include "driver/levels.h"
#include "driver/view.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/device/device.h"
#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "state/design/design_information.h"
#include "state/helpers/zot_time.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/puzzles/puzzle_manager.h"
#include "support/menu_test.h"
#include "support/reports.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/tooltips/tooltip_layer.h"

namespace quenzel {
namespace {

using enum OverlayType;
using test::MenuTest;
using testing::ElementsAre;
using testing::IsEmpty;

// The rows sit on both sides of each limit. At level 3 without fish, 50 shells bring up the guide
// to the first fish and 49 bring none. At level 6 the second fish is suggested with 90 shells, but
// not with none, and not to a player who already has two fish. Play is out of reach for as long as
// a guide is up.
TEST_F(MenuTest, TheGuideThatIsDueFollowsFromThePlayersState) {
    const struct {
        int level, fish, shells;
        OverlayType guide;
    } cases[] = {
        {2, 0, 0, GameIntroOverlay},      {3, 0, 50, BuyFirstFishOverlay}, {3, 0, 49, Unconfigured},
        {3, 1, 0, FTUE_PlayNextLevel},    {4, 1, 0, FTUE_PlayNextLevel},   {5, 1, 0, FTUE_PlayNextLevel},
        {6, 1, 90, BuySecondFishOverlay}, {6, 1, 0, Unconfigured},         {6, 2, 900, Unconfigured},
    };
    for (const auto& [level, fish, shells, guide] : cases) {
        Arrive({.level = level, .fish = fish, .decorations = 0, .shells = shells});
        EXPECT_EQ(NameOf(game.Overlay()), NameOf(guide)) << "level " << level << ", " << fish << " fish, " << shells;
        EXPECT_EQ(game.CanTap("Play"), guide == Unconfigured);
    }
}

TEST_F(MenuTest, TheFirstVisitOffersPlayAndNothingElse) {
    // There is no Arrive before this, so the player is still the one the fixture starts with.
    Return();
    game.Wait(1);
    ASSERT_EQ(view::Buttons().size(), 1u);
    game.Tap("Play");
    game.Await(WindowType::PuzzleScene);
}

// Automatic start gives way while the player can afford a fish, but a tap on Play is the player's
// own choice and goes through.
TEST_F(MenuTest, AnAffordableFishHoldsBackTheAutomaticStartButNotATap) {
    Arrive();
    PuzzleAutoStart::SetAutoStart(true);
    Return();
    game.Wait(2);
    ASSERT_EQ(game.Window(), WindowType::MainMenuScene);
    game.Tap("Play");
    game.Await(WindowType::PuzzleScene);

    // Without shells no fish is affordable, so the same return now starts the level by itself
    // within a second.
    User().Shells.currency = 0;
    Return();
    game.Await(WindowType::PuzzleScene, 1);
    // Puzzle indexes count from zero, so index 23 is the 24th puzzle.
    EXPECT_EQ(UI().PuzzleOnScreen(), PuzzleManager::GetPuzzleWithIndex(23));
}

TEST_F(MenuTest, StaysUsableWhenPlayCannotLeaveIt) {
    // Taking away exactly the current balance leaves the player with no stamina at all.
    Arrive({}, [] { User().AddCurrency(-User().Stamina.Currency(), CurrencyType::Stamina); });
    game.Tap("Play");
    game.Await(RefillStamina);
    game.Tap("Close");
    game.Await(Unconfigured);
    // The refused attempt must not mark the level as paid for, or it could later be played for
    // nothing.
    EXPECT_FALSE(User().HasSpentStaminaForCurrentLevel);
    // The time away is two seconds longer than one stamina interval, after which Play has to work
    // again.
    game.Away(DesignInformation::Instance->StaminaInterval + 2);
    game.Tap("Play");
    game.Await(WindowType::PuzzleScene);

    // One more than the puzzle count is a level with no puzzle behind it, so Play has nowhere to
    // go and the menu has to stay usable.
    Arrive({.level = PuzzleManager::GetPuzzleCount() + 1});
    EXPECT_TRUE(game.Shows("More soon!"));
    game.Tap("Play");
    TapExtra("FreeGems");
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
}

TEST_F(MenuTest, LeftAloneItRestsAndThenMakesWayForTheFish) {
    Arrive({.shells = 0});
    game.Wait(1);
    // The wait is expected to run out: for 20 seconds nothing may ask for a frame rate of its own,
    // which lets the idle menu rest.
    EXPECT_FALSE(game.WaitUntil([] { return !UI().FrameRateManager.Requests().empty(); }, 20));
    // With the waits before it this makes about 33 seconds without a touch, by which time the
    // buttons are gone.
    game.Wait(12);
    EXPECT_THAT(view::Buttons(), IsEmpty());
    EXPECT_EQ(Clock::Get().FrameRate(), 30);
    // A touch on the bare screen brings the buttons back, or Settings could not be tapped next.
    game.Tap(Vec2(720, 1900));
    game.Tap("Settings");

    // At the last guided level the buttons stay. The 40 seconds are longer than the 33 that hid
    // them above.
    Arrive({.level = MainMenu::LastGuidedLevel});
    game.Wait(40);
    EXPECT_TRUE(game.CanTap("Play"));
}

TEST_F(MenuTest, ALinkThatTheDesktopCannotOpenIsShownToOpenAnotherWay) {
    Arrive();
    Device::Get().simulatedOpenerWorks = false;
    game.Tap("Settings");
    const ServiceSettings& services = Platform::Get().settings;
    for (const auto& [link, address] :
         {std::pair("Privacy", services.privacyPolicyUrl), {"Terms", services.termsOfServiceUrl}}) {
        game.Tap(link);
        game.Await(GernericSingleButtonOverlay);
        EXPECT_TRUE(game.Shows("Open It Yourself")) << link;
        EXPECT_TRUE(game.Shows(address)) << link;
        game.Tap("Okay");
        game.Wait(1);
        // Okay has to close the message for good. A repeat would also cover the link that the next
        // round taps.
        EXPECT_EQ(game.Overlay(), Unconfigured) << link << " was told of again";
    }
}

TEST_F(MenuTest, TheSettingsAreKeptAndCoverTheBanner) {
    Arrive();
    game.Tap("Settings");
    game.Wait(0.5);
    // The settings cover the place of the banner, so ads are unsupported until Close is tapped.
    EXPECT_FALSE(OrvAdsManager::Instance->CurrentUISupportsAds());
    // Close comes last because the other buttons are on the settings overlay. Music and Reminders
    // are each tapped once, which turns them off.
    for (const char* button : {"Music", "Reminders", "Privacy", "Terms", "Close"}) game.Tap(button);
    EXPECT_TRUE(OrvAdsManager::Instance->CurrentUISupportsAds());
    const ServiceSettings& services = Platform::Get().settings;
    EXPECT_THAT(Device::Get().OpenedAddresses(), ElementsAre(services.privacyPolicyUrl, services.termsOfServiceUrl));

    // Sound was not touched and must still be on after the restart, which shows that the two
    // switches are saved apart from each other.
    game.Restart();
    EXPECT_TRUE(Audio::Get().IsSoundOn());
    EXPECT_FALSE(Audio::Get().IsMusicOn());
    EXPECT_TRUE(User().NotificationsOffPref());
}

TEST_F(MenuTest, AGachaIsPaidWhenItsFishIsTakenOrAsksForWhatIsMissing) {
    Arrive({.bucks = 200});
    TapExtra("Gacha");
    game.Await(YouBoughtOverlay);
    // The fish is already revealed here, yet nothing has been paid. Collect takes the price of
    // 150, which leaves 50 of the 200.
    EXPECT_EQ(User().Bucks.Currency(), 200);
    game.WaitUntil([this] { return game.CanTap("Collect"); });
    game.Tap("Collect");
    game.Restart();
    EXPECT_EQ(User().Bucks.Currency(), 50);
    EXPECT_EQ(Tanks().NumberOfFish(), 7);

    Arrive({.bucks = 200});
    TapExtra("PremiumGacha");
    game.Wait(1);
    // The message names what is missing, not the price: 200 on top of the 200 held. It hides the
    // menu's buttons without opening an overlay.
    EXPECT_TRUE(game.Shows("200 more"));
    EXPECT_TRUE(Menu().IsUIHidden());
    EXPECT_EQ(game.Overlay(), Unconfigured);
}

TEST_F(MenuTest, AFishThatIsBoughtOrEarnedIsRevealedByNameAlone) {
    // Both ways to a fish must end in the same reveal: a direct purchase, and a streak reward
    // collected from the menu.
    const struct {
        const char* species;
        std::function<void()> get;
    } cases[] = {
        {"LeafySeaDragon", [] { Menu().DoBuyFish(*DesignInformation::Instance->FishConfigForId("LeafySeaDragon")); }},
        {"Pufferfish",
         [this] {
             User().DailyPuzzleStreaksComplete = 1;
             User().AddCurrency(3, CurrencyType::DailyPuzzlesComplete);
             // The streak was edited while the menu was open, so the menu is brought up again
             // before its reward button is tapped.
             Return();
             game.Tap("StreakReward");
             game.Tap("Collect");
         }},
    };
    for (const auto& [species, get] : cases) {
        SCOPED_TRACE(species);
        Arrive({.bucks = 2000});
        get();
        game.Await(YouBoughtOverlay);
        const BoughtItemInfo& item = *UXState::Instance->LastBoughtItemInfo;
        EXPECT_EQ(item.FishObject->FishId, species);
        // The reveal reads these texts from the shared UXState, so all three have to be empty for
        // the name to stand alone.
        EXPECT_TRUE(item.PrimaryTypeText.empty() && item.SpecialText.empty() && item.SpecialDescription.empty());
        EXPECT_FALSE(game.Shows("Special:"));
    }
}

TEST_F(MenuTest, ALockedDailyBoxIsNeitherShownNorOpened) {
    Arrive({.level = 8});
    EXPECT_FALSE(game.CanTap("DailyCatch"));
    // The handlers are called directly because the locked button cannot be tapped. They have to
    // refuse by themselves.
    Menu().OnDailyCatchButton();
    Menu().ShowDailyPrizeBox();
    EXPECT_EQ(game.Overlay(), Unconfigured);
}

TEST_F(MenuTest, AFishsGiftIsCollectedOnce) {
    // The fish is looked up anew on each call, so no pointer to it is carried across the restart.
    // The tank must hold a RoyalGramma, since the result is dereferenced at once.
    const auto giver = [] { return *std::ranges::find(Tanks().Fish, "RoyalGramma", &Fish::FishId); };
    Arrive({}, [&] { giver()->NextRewardReady = 1; });
    // The gift is read before the taps, as collecting it ends the reward.
    const Reward gift = giver()->GetGeneratedRewards().front();
    const int before = User().GetCurrency(gift.CurrencyType());
    // The second tap must add nothing: the balance ends at before plus one gift, not two.
    for (int tap = 0; tap < 2; ++tap) TooltipLayer::Get().OnFishTapped(*FishTankPlayArea::Kept()->AgentOf(giver()));
    game.Restart();
    EXPECT_EQ(User().GetCurrency(gift.CurrencyType()), before + gift.amount);
    EXPECT_FALSE(giver()->IsRewardReady());
}

TEST_F(MenuTest, NewHappinessIsCountedOnceAndNeverFollowsThePlayerIntoALevel) {
    // The happiness arrives while a message is open, so its cutscene has to wait and may come only
    // once Okay has closed the message.
    const auto gainHappinessUnderAMessage = [this] {
        UI().ShowGenericOverlay(GernericSingleButtonOverlay, "", "");
        User().AddCurrency(1, CurrencyType::EarnedHappiness);
        game.Tap("Okay");
        game.Await(CutsceneOverlay, 1);
    };
    Arrive();
    gainHappinessUnderAMessage();
    game.Await(Unconfigured, 6);
    // Happiness that was counted must not be counted again, so no further overlay may open in the
    // next two seconds.
    EXPECT_FALSE(game.WaitUntil([] { return UI().IsShowingOverlay(); }, 2));

    gainHappinessUnderAMessage();
    // The level is opened while the cutscene is still up, which is the moment at which it could be
    // carried along into the puzzle.
    Menu().OpenPuzzle(*PuzzleManager::GetPuzzleWithIndex(23));
    game.Await(WindowType::PuzzleScene);
    EXPECT_EQ(game.Overlay(), Unconfigured);
}

TEST_F(MenuTest, WhatCameDueBehindTheIncomeCutsceneIsOfferedWhenItCloses) {
    const auto& tanks = DesignInformation::Instance->FishTankConfig;
    // The quest collected on the way adds this happiness. The tank case starts that much below the
    // next tank's requirement and reaches it only through the quest, so the number has to agree
    // with the first quest's reward.
    const int questHappiness = 10, nextTank = tanks[1].RequiredHappiness;
    // A streak reward has a button and no overlay of its own, hence its prompt of Unconfigured.
    // The tank case also owns as many decorations as the first tank offers.
    const struct {
        const char* due;
        Veteran veteran;
        std::function<void()> edit;
        OverlayType prompt;
    } cases[] = {
        {"a streak reward",
         {.level = 20},
         [] { User().DailyPuzzlesComplete.currency = User().GetDailyPuzzleStreakInfo().Requirement; },
         Unconfigured},
        {"a decoration", {.level = 20}, [] { User().EarnedHappiness.currency = 75; }, BuyDecoOverlay},
        {"a tank",
         {.level = 60, .decorations = Count(tanks[0].Decorations)},
         [=] { User().EarnedHappiness.currency = nextTank - questHappiness; },
         BuyTankOverlay},
    };
    for (const auto& [due, veteran, edit, prompt] : cases) {
        SCOPED_TRACE(due);
        // The first quest's reward is happiness to count up, and a new day brings the daily gifts first.
        Arrive(veteran, [edit] {
            edit();
            User().LastHintRefreshDate = 0;
            User().HintRefreshDays = PaidDays();
            Quests().completedObjectivesCount = 0;
            Quests().TryStartObjectives(ZotTime::CurrentClientTime(), false);
            Quests().progresses.at(0).progress = 1000;
            Quests().progresses.at(0).EvaluateIfComplete();
        });
        std::vector<std::string> shown;
        // No overlay is open between two of them either, so Unconfigured alone does not prove the
        // end. The streak case therefore also needs three overlays to have been seen.
        const auto offered = [this, &shown, prompt] {
            return prompt == Unconfigured ? shown.size() >= 3 && game.Overlay() == Unconfigured
                                          : game.Overlay() == prompt;
        };
        // Each look waits at most a quarter of a second, so 80 looks give up after about 20
        // seconds.
        for (int looks = 0; looks < 80 && !offered(); ++looks) {
            const std::string overlay = NameOf(game.Overlay());
            // An overlay that lasts for several looks is noted once, and the gaps are left out:
            // Quest, Quest, none, Daily becomes Quest, Daily.
            if (overlay != "Unconfigured" && (shown.empty() || shown.back() != overlay)) shown.push_back(overlay);
            AcceptPrompt(game);
            game.WaitUntil(offered, 0.25);
        }
        EXPECT_THAT(shown, ElementsAre("QuestRewardOverlay", "DailyCatchRewardOverlay", "CutsceneOverlay"));
        // The prompt must still be there half a second later, and not just flash up.
        game.Wait(0.5);
        EXPECT_EQ(NameOf(game.Overlay()), NameOf(prompt));
        EXPECT_EQ(game.CanTap("StreakReward"), prompt == Unconfigured);
    }
}

TEST_F(MenuTest, AnOverlayThatCameAlongDoesNotUpsetTheHiding) {
    Arrive();
    // The overlay is opened before the menu comes up, so the menu finds it there and has to hide
    // its buttons for it.
    UI().ShowOverlay(GameIntroOverlay);
    Return();
    game.Wait(1);
    EXPECT_TRUE(Menu().IsUIHidden());
    game.Tap("Continue");
    game.Tap("Store");
    // One frame after the store opens the buttons must be hidden again, so the overlay that came
    // along may not leave the hiding out of step.
    game.Step();
    EXPECT_TRUE(Menu().IsUIHidden());
}

TEST_F(MenuTest, TheStaminaTooltipHidesItselfUnlessNoneIsLeft) {
    Arrive();
    // With full stamina there is nothing to wait for, and the button cannot be tapped.
    EXPECT_FALSE(game.CanTap("Energy"));
    User().AddCurrency(-1, CurrencyType::Stamina);
    game.Wait(0.5);
    game.Tap("Energy");
    // A second tap does not close the tooltip: it is still there after 3 seconds and gone after
    // 4.5.
    game.Tap("Energy");
    game.Wait(3);
    EXPECT_TRUE(game.Shows("More Energy in"));
    game.Wait(1.5);
    EXPECT_FALSE(game.Shows("More Energy in"));

    User().AddCurrency(-User().Stamina.Currency(), CurrencyType::Stamina);
    // Six seconds are well past the time at which the tooltip hid itself above. With no stamina it
    // appears without a tap and stays.
    game.Wait(6);
    EXPECT_TRUE(game.Shows("More Energy in"));
    game.Tap("Energy");
    game.Await(RefillStamina);
}

TEST_F(MenuTest, TheAdFreeButtonGoesADayAfterItsFirstTap) {
    Arrive({.adFree = false});
    // The button appears only once the player has seen an interstitial ad.
    EXPECT_FALSE(game.CanTap("AdFree"));
    Arrive({.adFree = false}, [] { User().HasSeenInterstitialAd = true; });
    game.Tap("AdFree");
    game.Await(AdFreeInfoOverlay);
    Clock::Get().Skip(DesignInformation::Instance->RemoveAdButtonHideSeconds + 1);
    Arrive({.adFree = false});
    // Play being in reach shows that the menu is up and uncovered, so AdFree is really gone and
    // not just hidden.
    EXPECT_TRUE(game.CanTap("Play"));
    EXPECT_FALSE(game.CanTap("AdFree"));
}

TEST_F(MenuTest, ARunningOfferHasAButtonThatReopensIt) {
    Arrive();
    EXPECT_FALSE(game.CanTap("GemOffer"));
    User().LimitedTimeOfferManager->ForceStartOffer(LimitedTimeOffer::Type::GemOffer);
    // The offer was started behind the menu's back, so the menu is entered again before its button
    // is looked for.
    Arrive();
    game.Tap("GemOffer");
    game.Await(GemOffer);
}

TEST_F(MenuTest, AnOfferThatStartsAndOneThatHasRunOutAreShownOneAfterTheOther) {
    test::Reports reports(game.Options().dataFolder);
    // The gem offer starts at this level, as the starter bundle's time is already up.
    Arrive({.level = 110}, [&reports] {
        // Reports from before this visit are taken out here, so the list read at the end covers
        // only what follows.
        reports.Take();
        const Json offers = {{"R", {{"StarterBundle", {{"S", 0}, {"E", ZotTime::CurrentClientTime() - 1}}}}}};
        User().LimitedTimeOfferManager = std::make_unique<LimitedTimeOfferManager>(offers);
    });
    game.Await(GemOffer);
    game.Wait(2);
    ASSERT_EQ(game.Overlay(), GemOffer) << "The first-time overlay stays until it is answered";
    game.Tap("Close");
    game.Await(GenericLimitedTimeLastChanceOverlay);

    std::vector<std::string> shown;
    // The overlays alone do not show how often an offer was announced. The reports do, and they
    // keep the order: the new offer first, then the one that ran out.
    for (const Json& report : reports.Take()) {
        if (report["event"] == "limitedTimeOfferShown") shown.push_back(report["properties"]["limitedTimeOfferId"]);
    }
    EXPECT_THAT(shown, ElementsAre("GemOffer", "StarterBundle"));
}

// The counterpart to DebugMenuTest, which taps this same button with the debug option on.
TEST_F(MenuTest, HasNoWayIntoTheDebugTools) {
    Arrive();
    EXPECT_FALSE(game.CanTap("Debug"));
}

struct DebugMenuTest : MenuTest {
    DebugMenuTest() : MenuTest({.debug = true}) {}

    void OpenPuzzleList() {
        game.Tap("Debug");
        // The panel gets half a second to open before a button on it is tapped.
        game.Wait(0.5);
        game.Tap("Puzzles");
        game.Await(WindowType::DebugPuzzlesListScene);
    }
};

TEST_F(DebugMenuTest, ThePuzzleListOpensAnyLevelAndDeletesTheSave) {
    Arrive();
    OpenPuzzleList();
    game.Tap("Puzzle9");
    game.Await(WindowType::PuzzleScene);
    // The list counts from one and the manager from zero, so Puzzle9 is index 8.
    EXPECT_EQ(UI().PuzzleOnScreen(), PuzzleManager::GetPuzzleWithIndex(8));

    Arrive();
    OpenPuzzleList();
    game.Tap("Reset");
    EXPECT_FALSE(User().HasSavedState());
    game.Tap("Back");
    game.Await(WindowType::MainMenuScene);
    // Deleting the save also has to start the running player over, or the menu would still show
    // the old level.
    EXPECT_TRUE(game.WaitUntil([this] { return game.Shows("Level 1"); }, 1));
}

TEST_F(DebugMenuTest, ThePanelShowsTheFrameRateAndLeadsToTheFishViewer) {
    Arrive();
    game.Tap("Debug");
    game.Wait(0.5);
    Clock::Get().timeScale = 3;
    // Each tap moves to the next rate. The fifth drops the request altogether, and the Fps button
    // goes with it while FishViewer can still be tapped.
    for (const int rate : {15, 30, 60, 120}) {
        game.Tap("Fps");
        EXPECT_EQ(UI().FrameRateManager.Requests().at("Debug"), rate);
    }
    game.Tap("Fps");
    EXPECT_FALSE(UI().FrameRateManager.Requests().contains("Debug"));
    EXPECT_FALSE(game.CanTap("Fps"));

    game.Tap("FishViewer");
    game.Await(WindowType::DebugTank);
    // Going to the viewer keeps the changed speed of time. Only closing the panel, further down,
    // sets it back to 1.
    EXPECT_EQ(Clock::Get().timeScale, 3);
    Arrive();
    game.Tap("Debug");
    game.Wait(0.5);
    game.Tap("Close");
    game.Wait(0.5);
    EXPECT_EQ(Clock::Get().timeScale, 1);
    EXPECT_FALSE(game.CanTap("Puzzles"));
}

}  // namespace
}  // namespace quenzel
