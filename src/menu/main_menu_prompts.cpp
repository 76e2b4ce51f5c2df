#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/panels/daily_puzzle_panel.h"
#include "menu/shorthands.h"
#include "services/reminders/notifications_manager.h"
#include "state/design/design_information.h"
#include "state/puzzles/puzzle_manager.h"
#include "state/quests/objectives_progress_manager.h"

namespace quenzel {
namespace {

/// Long enough for a closing overlay to be gone.
constexpr float PromptPause = 0.1f;

bool Prompt(OverlayType overlay, Action onClose) {
    UI().ShowOverlay(overlay, std::move(onClose));
    return true;
}

}  // namespace

void MainMenu::OnPlay() {
    if (TakesTaps() || CanStartByItself()) StartLevel();
}

// Once play has begun, the next level needs no tap, and so does not wait for the intro to end; it never leaves an
// overlay behind, and it waits for the player while a fish can be bought.
bool MainMenu::CanStartByItself() const {
    return PuzzleAutoStart::AutoStart() && !PuzzleAutoStart::HaveNewEvents() && !isLeavingScreen &&
           !UI().IsShowingOverlay();
}

void MainMenu::StartLevel() {
    if (isLeavingScreen) return;
    // Whatever comes of it, the start that this visit owed the player has been made.
    startsNextLevel = false;
    PuzzleAutoStart::SetAutoStart(true);
    DelayPulse();
    if (User().IsComplete()) return;
    PlaySound("Click");
    if (!User().CanPlayCurrentLevel()) return UI().ShowOverlay(OverlayType::RefillStamina);
    if (!User().HasSpentStaminaForCurrentLevel) {
        User().CurrentProgressionLevel()->FreeFishHints = Tanks().GetNumFishHints();
        User().SpendStaminaToStartLevel();
    }
    const Puzzle& puzzle = *PuzzleManager::GetPuzzleWithIndex(firstIncompleteIndex);
    if (!puzzle.HasOpponent) return OpenPuzzle(puzzle);
    UX().CurrentPuzzle = &puzzle;
    UI().ShowOverlay(OverlayType::PregameOverlay);
}

void MainMenu::OpenPuzzle(const Puzzle& puzzle) {
    if (isLeavingScreen) return;
    // The reef counts up what the player has earned before the player leaves it. From under an overlay, as from the
    // count itself, the player goes at once, and the leaving cuts the count short.
    if (IncomeCutscene::IsDue() && !UI().IsShowingOverlay()) {
        Run(income.Play({*this, [this, &puzzle] { Run(OpenPuzzleOnceCounted(&puzzle)); }}));
        return;
    }
    _mainCanvas->SetActive(false);
    UX().CurrentPuzzle = &puzzle;
    User().OnUserPlayPuzzle();
    UI().ShowScreen(WindowType::PuzzleScene);
}

// An overlay that cut the count short shows in its place, and its close plays the count again; then the next level
// comes by itself, as after any prompt, and a daily puzzle waits for the player's tap.
Routine MainMenu::OpenPuzzleOnceCounted(const Puzzle* puzzle) {
    co_await NextFrame();
    if (!UI().IsShowingOverlay()) {
        OpenPuzzle(*puzzle);
    } else if (puzzle->IsProgressionPuzzle()) {
        startsNextLevel = true;
    }
}

void MainMenu::TryShowOverlay() {
    if (isLeavingScreen || dailyPuzzle->IsPopupOpen() || UI().IsShowingOverlay()) return;
    if (TryConvertOrAskPermission() || TryShowGuide() || TryShowReward() || TryIntroduceDailyPuzzle()) return;
    PointAtWhatIsNext();
    // Only once every prompt that was due has been seen, and only if no fish has become affordable meanwhile.
    if (std::exchange(startsNextLevel, false) && CanStartByItself()) StartLevel();
}

Routine MainMenu::TryShowOverlayInABit(float seconds) {
    co_await Seconds(seconds);
    TryShowOverlay();
}

void MainMenu::RunChainSoon() {
    Run(TryShowOverlayInABit(PromptPause));
}

void MainMenu::CarryOn() {
    UpdateButtons();
    TryShowOverlay();
}

bool MainMenu::TryConvertOrAskPermission() {
    if (User().SaveVersion < UserState::CurrentSaveVersion) {
        return Prompt(OverlayType::TransitionToVersion2, {*this, &MainMenu::TryShowOverlay});
    }
    auto& notifications = UI().Object().Get<NotificationsManager>();
    if (!NotificationsManager::NeedsNotificationPermission() || notifications.HasAskedForNotificationsPerms ||
        User().CurrentLevelNumber() < DesignInformation::Instance->NotificationsPromptLevelNumber) {
        return false;
    }
    Analytics().TrackShowNotificationsPrompt(false, true);
    notifications.RegisterForNotifications();
    User().HasSeenNotificationPreask = true;
    User().SaveState();
    RunChainSoon();
    UI().banner->SetCurrentUISupportsAds(false);
    return true;
}

// The guided opening. Each step is due for as long as the player's state matches it, so none needs a flag.
bool MainMenu::TryShowGuide() {
    using enum OverlayType;
    const int levelsDone = User().CurrentProgressionLevelIndex, fish = Tanks().NumberOfFish();
    const bool canBuyFish = !Tanks().GetPurchasableFish(User().Shells.AllCurrency()).empty();
    const ObjectivesStatus quests = User().objectiveProgressManager->status;
    const Action play = {*this, &MainMenu::OnPlay}, shop = {*this, &MainMenu::OnGachaButton};

    if (fish == 0 && levelsDone == 1) return Prompt(GameIntroOverlay, play);
    if (fish == 0 && levelsDone == 2 && canBuyFish) return Prompt(BuyFirstFishOverlay, shop);
    if (fish == 1 && levelsDone == 2) return Prompt(FTUE_PlayNextLevel, play);
    if (quests == ObjectivesStatus::Unviewed) {
        return Prompt(QuestFTUE, {*this, [this] {
                                      User().objectiveProgressManager->OnObjectiveListViewed();
                                      RunChainSoon();
                                  }});
    }
    if (quests == ObjectivesStatus::Unlocked && levelsDone == 3) return Prompt(FTUE_PlayNextLevel, play);
    if (levelsDone == 4) return Prompt(FTUE_PlayNextLevel, play);
    if (fish == 1 && levelsDone == 5 && canBuyFish) return Prompt(BuySecondFishOverlay, shop);
    return false;
}

bool MainMenu::TryShowReward() {
    if (User().TryHintRefresh() && User().GetDailyBoxState() == DailyBoxState::Available) {
        PlaySoundDailyReward();
        return Prompt(OverlayType::DailyCatchRewardOverlay, {*this, [this] {
                                                                 User().HasSeenDailyHintRefreshFTUE = true;
                                                                 User().SaveState();
                                                                 RunChainSoon();
                                                             }});
    }
    const Action reefGrew = {*this, [this] {
                                 CreateHappinessUI();
                                 RunChainSoon();
                             }};
    if (Tanks().CanAffordNextDeco()) return Prompt(OverlayType::BuyDecoOverlay, reefGrew);
    if (Tanks().CanAffordNextTank()) return Prompt(OverlayType::BuyTankOverlay, reefGrew);
    return false;
}

bool MainMenu::TryIntroduceDailyPuzzle() {
    if (User().GetDailyPuzzleStatus() != DailyPuzzleStatus::Available || User().HasSeenDailyPuzzleFTUE) return false;
    dailyPuzzle->ShowInfoPopup();
    UI().banner->SetCurrentUISupportsAds(false);
    return true;
}

void MainMenu::PointAtWhatIsNext() {
    if (User().IsDailyPuzzleStreakComplete(false)) {
        dailyPuzzle->OfferStreakReward();
    } else if (User().CurrentLevelNumber() == 1) {
        TryShowTooltip(*FirstPlayTooltip, true);
    } else if (User().CurrentLevelNumber() <= LastGuidedLevel) {
        TryShowTooltip(*PlayTooltip, false);
    } else {
        return;
    }
    UI().banner->SetCurrentUISupportsAds(false);
}

}  // namespace quenzel
