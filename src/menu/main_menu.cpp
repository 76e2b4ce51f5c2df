/*
 * Runs the main menu's window from its start to its transition out. OnStart fills in the panels
 * and, when a level should follow by itself, begins the chain of prompts that OnCloseOverlay then
 * keeps going. Opening and closing overlays adjusts two counts, one that stops the tank's camera
 * sway and one that hides the controls. Update reads the second count along with the idle state,
 * drives the animator, and requests a frame rate while the animator moves. TransitionOut sets the
 * leaving flag first, which blocks taps and new income cutscenes while the window leaves.
 */
#include "menu/main_menu.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "engine/ui/text.h"
#include "menu/debug/debug_menu.h"
#include "menu/panels/daily_puzzle_panel.h"
#include "menu/panels/offer_buttons.h"
#include "menu/panels/settings_panel.h"
#include "menu/shorthands.h"
#include "platform/platform.h"
#include "progression/quests/quest_button.h"
#include "services/ads/orv_ads_manager.h"
#include "state/helpers/orv_utils.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "ui/overlays/ftue_overlay.h"
#include "ui/root/fps_widget.h"
#include "ui/widgets/idle_animator.h"

namespace quenzel {
namespace {

constexpr std::string_view FrameRateId = "MenuAnim";
constexpr std::string_view ShownState = "MainMenuIdle", HiddenState = "MainMenuUIHiddenIdle";

}  // namespace

void MainMenu::OnStart() {
    OrvWindow::OnStart();
    // An overlay that came along from the last screen will close on this one.
    if (const auto& carried = UI().OverlayManager->ActiveOverlay) CountOverlay(carried.Get(), 1);
    CreateHappinessUI();
    if (!UX().HasOpenedALevelThisSession) Audio::Get().PlayMusic("MenuMusic");
    showSheen = true;
    // IncomeCutscene::IsDue compares with this figure, so only a change after this point is due
    // for counting.
    UX().OldHappiness = Tanks().GetTotalHappiness(false);
    firstIncompleteIndex = User().CurrentProgressionLevelIndex;
    PuzzleButtonText->text = User().IsComplete() ? Tr("MoreSoon") : Tr("Level", firstIncompleteIndex + 1);
    settings->Init();
    dailyPuzzle->UpdateDailyPuzzleUI();
    OrvAdsManager::Instance->LoadInterstitialAd();
    UI().OfferUpdate(*this);
    DebugOverlay->SetActive(false);
    UpdateEventUI();
    offers->UpdateOffers();
    if (!Platform::Get().store.IsInitialized()) Run(WaitForIapInit());
    DelayPulse();
    IdleAnimator->IdleCallback = {*this, &MainMenu::SetIdling};
    UpdateButtons();
    if (User().CurrentLevelNumber() == 1 && Tanks().NumberOfFish() == 0) BeginFirstVisit();
    User().GetValueAndBindCurrency({*this, &MainMenu::StaminaChanged}, CurrencyType::Stamina);
    BindAdFreeButton();
    ResumeEventLevel();
    // Cleared before it is called, so that HoldsBackGacha no longer counts it as pending and
    // anything that it sets itself is kept.
    std::exchange(UX().funcToDoInMainMenu, nullptr)(*this);
    // After a daily puzzle the player stays to see its count and reward; otherwise play goes on by itself, after
    // whatever prompt is due.
    const bool backFromDailyPuzzle = std::exchange(UX().JustFinishedADailyPuzzle, false);
    startsNextLevel = PuzzleAutoStart::AutoStart() && !PuzzleAutoStart::HaveNewEvents() && !backFromDailyPuzzle;
    if (startsNextLevel) TryShowOverlay();
}

// A player who has not finished a level yet sees the tank and the play button, and nothing else.
void MainMenu::BeginFirstVisit() {
    PuzzleButton->SetParent(*GeneralState);
    Animator->Play(HiddenState);
    // Play has jumped straight to the hidden state, past the intro that otherwise enables the
    // buttons.
    EnableButtons();
    // With null, CountOverlay raises the hiding count by one but leaves the sway alone, so the
    // next line hides the controls.
    OnShowOverlay(nullptr);
    UpdateHiddenUI();
    TryShowOverlay();
}

void MainMenu::EnableButtons() {
    disableButtons = false;
    canShowTooltips = true;
    UpdateButtons();
}

bool MainMenu::TakesTaps() const {
    return !disableButtons && !isLeavingScreen && !UI().IsShowingOverlay();
}

void MainMenu::Update() {
    if (!UIManager::Instance) return;
    // After the transition the requests have been withdrawn, and another pass could put one back.
    if (!transitioningOut) UpdateFrameRate();
    UpdateHiddenUI();
}

void MainMenu::UpdateFrameRate() {
    const auto state = Animator->CurrentState();
    if (state.name == ShownState || state.name == HiddenState) return RemoveFrameRateRequest(FrameRateId);
    // Each exchange stores its new value even if the other result already settles the matter, so
    // neither may move into the condition below.
    const bool sameState = std::exchange(lastAnimNameHash, state.id) == state.id;
    const bool standsStill = std::exchange(lastAnimTime, state.normalizedTime) == state.normalizedTime;
    // In a state that does not loop, a time of 0.4 after 0.2 keeps the request and 1 drops it. A
    // looping state drops it only when its time stands still. A state just entered counts as
    // moving.
    const bool finished = sameState && (standsStill || (!state.loops && state.normalizedTime >= 1));
    finished ? RemoveFrameRateRequest(FrameRateId) : RequestFrameRate(FrameRateId);
}

// The controls hide at once, but take a moment to return, so that they do not flicker between two overlays.
void MainMenu::UpdateHiddenUI() {
    // Idleness hides nothing at level 9 or below; from level 10 on it does.
    const bool shouldHide =
        numberOfOverlaysForHiding > 0 || (isIdling && User().CurrentLevelNumber() > LastGuidedLevel);
    // Right after a change the counter is 0, so two updates wait and raise it to 2, and the third
    // brings the controls back.
    if (shouldHide != isUIHidden && (shouldHide || framesSinceChange > 1)) {
        Log::Info("Setting shouldHide to {}", shouldHide ? "True" : "False");
        Animator->SetBool("IsIdling", shouldHide);
        framesSinceChange = 0;
        isUIHidden = shouldHide;
    } else {
        if (shouldHide != isUIHidden) Log::Info("Waiting a frame...");
        framesSinceChange = SaturatingAdd(framesSinceChange, 1);
    }
    // isUIHidden flips before the animation has played, so the state's name is checked too.
    if (!isUIHidden && !IsSettingsActive() && Animator->CurrentState().name == ShownState) AnimateUnseenProgress();
}

void MainMenu::AnimateUnseenProgress() {
    // Not behind an overlay that leaves the menu in view, such as a quest's reward: the player would miss the count,
    // and the reward that it completes would be offered to a chain that the overlay holds up.
    if (User().DailyPuzzlesComplete.hiddenCurrency > 0 && !UI().IsShowingOverlay()) {
        dailyPuzzle->AnimateDailyPuzzleProgress();
    }
    for (const auto& quest : QuestButtons) {
        if (!quest->NeedsAnimateProgress) continue;
        Log::Info("DoAnimateProgress!");
        quest->DoAnimateProgress();
    }
}

void MainMenu::OnShowOverlay(FTUEOverlay* overlay) {
    CountOverlay(overlay, 1);
    HideTooltips(true);
    UpdateButtons();
}

void MainMenu::OnCloseOverlay(FTUEOverlay* overlay) {
    CountOverlay(overlay, -1);
    // Another overlay may still be up, and then the tooltips stay hidden.
    HideTooltips(UI().IsShowingOverlay());
    UpdateButtons();
    Run(CheckForIncomeTicker(false));
    if (startsNextLevel) RunChainSoon();
}

// The flags are read at opening and again at closing, so they must not change in between, or a
// count stays off for the rest of the visit.
void MainMenu::CountOverlay(const FTUEOverlay* overlay, int change) {
    if (overlay && overlay->DisableCameraSway) {
        numberOfOverlaysForNoSway += change;
        if (auto* tank = FishTankPlayArea::Kept())
            tank->cam->SwaySpeedMultiplier = numberOfOverlaysForNoSway > 0 ? 0 : 1;
    }
    if (!overlay || overlay->HideWhatsBelow) {
        numberOfOverlaysForHiding += change;
        Log::Info("{} numberOfOverlaysForHiding to {}", change > 0 ? "Upping" : "Lowering", numberOfOverlaysForHiding);
    }
}

void MainMenu::DelayPulse() {
    IdleAnimator->DelayPulse();
}

void MainMenu::SetIdling(bool idling) {
    isIdling = idling;
    if (!idling) return;
    for (const auto& quest : QuestButtons) quest->HideOverlay();
}

void MainMenu::TransitionOut(Action cb) {
    isLeavingScreen = true;
    Object().touchable = false;
    // Nothing on the next screen would end it.
    income.Close();
    // The requests last until the transition has ended; the flag is set before they go, so that
    // Update does not renew them.
    OrvWindow::TransitionOut({*this, [this, cb] {
                                  transitioningOut = true;
                                  RemoveFrameRateRequest(FrameRateId);
                                  for (const auto name : ValuesOf<FramerateAnimatorSource::RequestName>())
                                      RemoveFrameRateRequest(NameOf(name));
                                  cb();
                              }});
}

bool MainMenu::IsSettingsActive() const {
    return SettingsObject->IsActive();
}

void MainMenu::OnToggleSettings() {
    settings->DetermineNotificationSettings();
    if (!TakesTaps()) return;
    DelayPulse();
    PlaySound("Click");
    const bool opens = !IsSettingsActive();
    SettingsObject->SetActive(opens);
    GeneralState->SetActive(!opens);
    if (opens) TrackMenuTap(OrvButtonId::SettingsButton);
    UI().banner->SetCurrentUISupportsAds(!opens);
}

void MainMenu::ShowDebugMenu() {
    BuildDebugMenu(DebugOverlay->SetActive(true));
    UI().fpsWidget->Object().SetActive(true);
}

void MainMenu::OnDebugButtonPressed() {
    dailyPuzzle->UpdateDailyPuzzleUI();
    UpdateLimitedTimeButtons();
    UpdateEventUI();
    firstIncompleteIndex = User().CurrentProgressionLevelIndex;
    PuzzleButtonText->text = fmt::format("LEVEL {}", firstIncompleteIndex + 1);
    UpdateButtons();
    DelayPulse();
    DebugOverlay->SetActive(false);
}

void MainMenu::OnDebugButtonClosed() {
    // The ticker waits at least until the end of the frame, so TryShowOverlay goes first; if its
    // overlay is still up by then, the ticker ends without playing.
    Run(CheckForIncomeTicker(true));
    TryShowOverlay();
}

}  // namespace quenzel
