/*
 * Pictures the main menu in the states that change what is on it: a regular player's, a busy
 * one's, a newcomer's with its guides, and those of quests, the daily puzzle, the prize box and
 * the debug tools. Scripts become a player, edit UserState for the case they want, and take
 * pictures between taps. BecomeRegular is used where a prompt would be in the way, and Become for
 * the guides and the daily gifts. Both restart the game, so nothing fetched from the player or the
 * menu should be kept across them.
 */
#include "driver/players.h"
#include "gallery/exhibits.h"
#include "state/design/design_information.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"
#include "state/quests/objectives_progress_manager.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

// Looked up at each call, because becoming someone else replaces the player and a kept reference
// could be to the old one.
UserState& User() {
    return *UserState::Instance;
}

void Snap(Stage& stage, const std::string& name, double settleSeconds = 1) {
    stage.Wait(settleSeconds);
    stage.Picture(name);
}

void ShowMenu(Stage& stage) {
    BecomeRegular(stage, {.fish = 12, .decorations = 3});
    // Only 0.1 seconds in, to catch the menu's entrance. The next picture follows at 1.1 seconds,
    // when it has settled.
    Snap(stage, "menu-intro", 0.1);
    Snap(stage, "menu");
    stage.Tap("Quest0");
    Snap(stage, "menu-quest-description");
    stage.Tap("Settings");
    Snap(stage, "menu-settings");
    stage.Tap("Close");
    stage.Tap("Extras");
    Snap(stage, "menu-extras");
    stage.Tap("FreeGems");
    Snap(stage, "menu-extras-collected");
    stage.Tap("Brain");
    Snap(stage, "menu-brain-level");
    stage.Tap("Close");
    // Forty seconds without a touch, to show the menu when it is left alone.
    Snap(stage, "menu-idle", 40);
}

void ShowBusyMenu(Stage& stage, const std::string& name) {
    BecomeRegular(stage, {.level = 60, .shells = 20, .adFree = false}, [] {
        User().HasSeenInterstitialAd = true;
        // A negative amount takes away: the player ends up three stamina short of what they had.
        User().AddCurrency(-3, CurrencyType::Stamina);
        User().CollectDailyBox(std::nullopt);
    });
    stage.Wait(2);
    User().LimitedTimeOfferManager->ForceStartOffer(LimitedTimeOffer::Type::GemOffer);
    // Starting the offer may bring up an overlay, which would cover the menu.
    UIManager::Instance->OverlayManager->CloseActiveOverlay();
    User().objectiveProgressManager->progresses.back().UnassignObjective(true);
    // The edit is empty because the player has been changed already. The restart is there to build
    // the menu afresh from the offer and the quest slot given up above.
    stage.RestartWith([] {});
    stage.Wait(2);
    stage.Tap("Energy");
    Snap(stage, name);
}

void ShowGuides(Stage& stage) {
    // Takes the player by value and sets the two fields that all the guides share, so each call
    // below names just level, fish and shells.
    const auto show = [&stage](Veteran player, OverlayType guide) {
        player.decorations = 0;
        player.seenPrompts = false;
        Become(stage, player);
        stage.Await(guide);
        Snap(stage, "menu-guide-" + NameOf(guide));
    };
    // Uses the new player's game that the stage starts with, so it has to come before the first
    // Become.
    UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
    Snap(stage, "menu-first-visit", 3);
    show({.level = 2, .fish = 0, .shells = 25}, OverlayType::GameIntroOverlay);
    show({.level = 3, .fish = 0, .shells = 50}, OverlayType::BuyFirstFishOverlay);
    show({.level = 3, .fish = 1, .shells = 0}, OverlayType::FTUE_PlayNextLevel);
    show({.level = 6, .fish = 1, .shells = 90}, OverlayType::QuestFTUE);
    stage.Tap("Continue");
    // This guide follows from the quest guide by a tap, not from a player of its own, so it cannot
    // go through show.
    stage.Await(OverlayType::BuySecondFishOverlay);
    Snap(stage, "menu-guide-BuySecondFishOverlay");
    Become(stage, {.level = 7, .fish = 2, .decorations = 0, .shells = 0});
    Snap(stage, "menu-play-tooltip");
}

void ShowQuestRewards(Stage& stage) {
    Become(stage, {.level = 8, .decorations = 0});
    stage.Wait(1);
    for (const std::string name : {"menu-quest-happiness", "menu-quest-items"}) {
        ObjectiveProgress& slot = User().objectiveProgressManager->progresses.front();
        // Set to exactly the amount required: a quest at 1 of 5 goes to 5 of 5, and the evaluation
        // after it can then find it complete.
        slot.progress = slot.Objective()->RequiredAmount;
        slot.EvaluateIfComplete();
        // The progress was changed behind the menu's back, so the menu is told to bring its
        // buttons up to date before the picture.
        UIManager::Instance->ActiveMenu()->UpdateButtons();
        Snap(stage, name);
        // The slot is not touched after this restart; the second pass fetches it again. Earned
        // happiness goes back to 0, so that the first pass leaves none for the second.
        stage.RestartWith([] { User().EarnedHappiness.currency = 0; });
        stage.Wait(1);
    }
}

void ShowDailyPuzzle(Stage& stage) {
    // Not BecomeRegular here, since the prompt for today's gifts is itself the picture.
    Become(stage, {});
    stage.Await(OverlayType::DailyCatchRewardOverlay);
    Snap(stage, "menu-daily-gifts");
    // Marks just this one introduction as unseen, so that it is what opens over the menu.
    BecomeRegular(stage, {}, [] { User().HasSeenDailyPuzzleFTUE = false; });
    Snap(stage, "menu-daily-intro", 1.5);
    stage.Tap("Continue");
    Snap(stage, "menu-guide-FTUE_PlayDailyPuzzle");

    BecomeRegular(stage, {}, [] {
        User().DailyPuzzleStreaksComplete = 1;
        // Two puzzles are done here, and the hidden one added further down makes 2 + 1 = 3, for
        // the reward that is then due.
        User().DailyPuzzlesComplete.currency = 2;
    });
    stage.Tap("Streak");
    Snap(stage, "menu-daily-streak");
    stage.Tap("Continue");
    User().GetTodaysDailyPuzzleState()->IsComplete = true;
    User().DailyPuzzlesComplete.AddHiddenCurrency(1);
    // Half a second in, to catch the count as it changes; the next picture comes a second later.
    Snap(stage, "menu-daily-counting", 0.5);
    Snap(stage, "menu-daily-reward-due");
    stage.Tap("StreakReward");
    Snap(stage, "menu-daily-reward");

    // A fish whose name begins with a vowel's sound.
    BecomeRegular(stage, {}, [] {
        User().DailyPuzzleStreaksComplete = 3;
        User().DailyPuzzlesComplete.currency = 7;
    });
    stage.Tap("StreakReward");
    Snap(stage, "menu-daily-reward-an");
}

void ShowPrizeBox(Stage& stage) {
    BecomeRegular(stage, {});
    stage.Tap("Extras");
    // Gives the extras time to come into place before one of them is tapped.
    stage.Wait(0.5);
    stage.Tap("PrizeBox");
    Snap(stage, "menu-box-closed");
    stage.Tap("Continue");
    Snap(stage, "menu-box-open", 1.7);
    stage.Tap("Collect");
    stage.Tap("DailyCatch");
    Snap(stage, "menu-box-tomorrow");
}

void ShowDebugTools(Stage& stage) {
    BecomeRegular(stage, {.level = 7, .fish = 2});
    stage.Tap("Debug");
    Snap(stage, "menu-debug");
    stage.Tap("Puzzles");
    Snap(stage, "menu-debug-puzzles");
}

}  // namespace

void ExhibitMenu(Gallery& gallery) {
    gallery.Exhibit("menu", ShowMenu);
    gallery.Exhibit("menu-busy", [](Stage& stage) { ShowBusyMenu(stage, "menu-busy"); });
    // The script is the same as for "menu-busy", but the name it passes on is also the picture's
    // file name, so the two must differ or one would overwrite the other.
    gallery.Exhibit("menu-tall", [](Stage& stage) { ShowBusyMenu(stage, "menu-tall"); }, {.windowPixels = TallWindow});
    gallery.Exhibit("menu-guides", ShowGuides);
    gallery.Exhibit("menu-quests", ShowQuestRewards);
    gallery.Exhibit("menu-daily", ShowDailyPuzzle);
    gallery.Exhibit("menu-box", ShowPrizeBox);
    // Started with the debug option on, for the Debug button that the script taps.
    gallery.Exhibit("menu-debug", ShowDebugTools, {.debug = true});
}

}  // namespace quenzel
