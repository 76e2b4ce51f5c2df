/*
 * Switches between screens and looks after what outlives a switch: the fish tank, overlays,
 * effects and notices. The tank loads first, and FishTankLoaded then opens a screen through
 * ShowScreen, which sets nextScreen, lets the active window leave and loads the scene.
 * SetActiveScene ends the switch when the new window arrives. In between, the shared objects wait
 * under the root, and the update offer and unopened addresses are held back.
 */
#include "ui/root/ui_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/device/web_request.h"
#include "engine/draw/particle_system.h"
#include "engine/resources/localisation.h"
#include "engine/resources/settings.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "state/design/design_information.h"
#include "state/helpers/current_bundle_version.h"
#include "state/player/user_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "state/ux_state.h"
#include "ui/menu_screen.h"
#include "ui/root/soft_update.h"

namespace quenzel {

void UIManager::Awake() {
    if (!BecomeInstance()) return;
    UserState::Instance->screens.Connect(*this);
    ReportActivation();
    Run(CheckForUpdate());
}

void UIManager::Update() {
    FrameRateManager.OnUpdate();
    TellOfUnopenedAddress();
}

void UIManager::OnPause(bool paused) {
    if (!paused) ReportActivation();
}

void UIManager::ReportActivation() {
    Social& social = Platform::Get().social;
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // The first activation has to wait for the initialisation, so it is reported from the
        // callback; a later resume can report at once.
        social.Initialize([] { Platform::Get().social.ActivateApp(); });
    }
}

void UIManager::ShowFishTank() {
    if (!activeFishTank) World::Get().LoadScene(NameOf(WindowType::FishTank));
}

void UIManager::FishTankLoaded(KeptTank& tank) {
    if (activeFishTank) activeFishTank->Object().Destroy();
    activeFishTank = tank;
    tank.Object().SurviveSceneLoads();
    BackgroundImage->SetActive(false);

    // ShowScreen ignores calls while a switch is pending, so a leftover one is dropped here, or
    // the first screen would not open.
    nextScreen.reset();
    if (UserState::Instance->CurrentProgressionLevelIndex != 0) return ShowScreen(WindowType::MainMenuScene);
    UXState::Instance->CurrentPuzzle = PuzzleManager::GetPuzzleWithIndex(0);
    ShowScreen(WindowType::PuzzleScene);
}

void UIManager::ShowScreen(WindowType windowType) {
    if (nextScreen) return;
    const std::string scene = NameOf(windowType);
    Log::Info("Showing Screen: {}", scene);
    // This comes before nextScreen is set. The other way round, a missing scene would leave a
    // switch pending that no window ends, and later calls would be ignored.
    if (!World::Get().HasScene(scene)) return Log::Error("There is no screen named {}", scene);

    nextScreen = windowType;
    if (!ActiveScene) return World::Get().LoadScene(scene);
    // The shared objects have to leave the window before its scene is replaced, or they would go
    // with it.
    TakeBackFromWindow();
    ActiveScene->TransitionOut({*this, [scene] {
                                    Log::Info("Done Transition Out");
                                    World::Get().LoadScene(scene);
                                }});
}

void UIManager::SetActiveScene(OrvWindow& window) {
    ActiveScene = window;
    // Only a window of the requested scene ends the switch. If another one starts meanwhile,
    // nextScreen stays set, and that window gets neither the shared objects nor a notice.
    if (nextScreen && NameOf(*nextScreen) == World::Get().SceneName()) nextScreen.reset();
    if (!nextScreen) HandOver(window.Object());
    if (!nextScreen) TellOfDamage(window);
    if (activeFishTank) activeFishTank->SetTimeOffset(static_cast<float>(World::Get().SceneLoadTime()));
}

void UIManager::TellOfDamage(OrvWindow& window) {
    const Settings& settings = Settings::Get();
    const std::string& unreadable = UserState::Instance->UnreadableSaveKey;
    // One notice shows at a time, the rescue first. The flags change only when the player
    // acknowledges, so a notice that a screen switch hid comes back with the next window.
    if (!hasToldOfRescue && (!settings.DamagedCopy().empty() || !unreadable.empty())) {
        rescuePrompt->text = settings.DamagedCopy().empty() ? Tr("SaveDamaged", settings.File().string(), unreadable)
                                                            : Tr("SettingsDamaged", settings.File().string(),
                                                                 settings.DamagedCopy().filename().string());
        settingsRescued->SetActive(true).SetParentInPlace(window.Object());
    } else if (!hasToldOfNotSaving && !settings.IsSaving()) {
        notSavingPrompt->text = Tr("ProgressNotSaved", settings.File().string());
        notSaving->SetActive(true).SetParentInPlace(window.Object());
    }
}

void UIManager::TakeBackFromWindow() {
    HandOver(Object());
    for (SceneObject* notice : {updateAvailable.Get(), settingsRescued.Get(), notSaving.Get()})
        notice->SetActive(false).SetParentInPlace(Object());
}

// The effects canvas is reached as the Sparkler's parent, and the Bubbler on it goes along.
void UIManager::HandOver(SceneObject& carrier) {
    // Each of these sits on a canvas of its own, which keeps it in its layer.
    for (SceneObject* carried : {&OverlayManager->Object(), Sparkler->Object().Parent()})
        carried->SetParentInPlace(carrier);
}

MenuScreen* UIManager::ActiveMenu() const {
    return dynamic_cast<MenuScreen*>(ActiveScene.Get());
}

const Puzzle* UIManager::PuzzleOnScreen() const {
    return ActiveScene ? ActiveScene->GetPuzzle() : nullptr;
}

void UIManager::StaminaChanged(int stamina) {
    if (MenuScreen* menu = ActiveMenu()) menu->StaminaChanged(stamina);
}

void UIManager::UpdateLimitedTimeButtons() {
    if (MenuScreen* menu = ActiveMenu()) menu->UpdateLimitedTimeButtons();
}

void UIManager::DebugButtonWasPressed() {
    if (ActiveScene) ActiveScene->OnDebugButtonPressed();
}

void UIManager::DebugButtonWasClosed() {
    if (ActiveScene) ActiveScene->OnDebugButtonClosed();
}

void UIManager::ShowOverlay(OverlayType type, Action cb) {
    banner->SetCurrentUISupportsAds(false);
    OverlayManager->ShowOverlay(type, std::move(cb));
}

void UIManager::ShowGenericOverlay(OverlayType type, std::string title, std::string message, Action okay, Action cancel,
                                   std::string yes, std::string no) {
    OverlayManager->ShowGenericOverlay(type, title, message, std::move(okay), std::move(cancel), yes, no);
}

void UIManager::CloseSpinner() {
    // The list is emptied before it runs, so a callback added during the run is kept for the next
    // close.
    std::exchange(CloseSpinnerCallbacks, {})();
}

Routine UIManager::CheckForUpdate() {
    if (DesignInformation::Instance->UpdateUrl.empty()) co_return;
    WebRequest request(DesignInformation::Instance->UpdateUrl);
    co_await request.Finished();

    const auto update = ReadSoftUpdate(request.Body(), CurrentBundleVersion::fullVersion);
    if (!request.Succeeded() || !update) co_return;
    updateURL = update->link;
    updatePrompt->text = update->prompt;
    // Set last, when link and text are in place, since OfferUpdate relies on this flag. A window
    // that asks during a switch gets nothing, but the flag stays set for a later one.
    ShowUpdate = true;
}

void UIManager::OfferUpdate(OrvWindow& window) {
    if (ShowUpdate && !nextScreen) updateAvailable->SetActive(true).SetParentInPlace(window.Object());
}

void UIManager::AcceptUpdate() {
    Device::Get().OpenAddress(updateURL);
    DeclineUpdate();
}

void UIManager::TellOfUnopenedAddress() {
    Device::Get().HearOpeners();
    // The address is taken only after this test, so one that turns up during an overlay or a
    // switch stays with the device until it can be shown.
    if (IsShowingOverlay() || nextScreen) return;
    const std::optional<std::string> address = Device::Get().TakeUnopened();
    if (!address) return;
    // A mail address as the player would write it.
    std::string shown = *address;
    // The longer prefix is tried first, because the shorter one matches it too and would leave two
    // slashes in front. Matching uses a lower-case copy, so the shown text keeps its case.
    for (const std::string_view scheme : {"mailto://", "mailto:"}) {
        if (ToLower(shown).starts_with(scheme)) {
            shown.erase(0, scheme.size());
            break;
        }
    }
    ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, Tr("AddressUnopenedTitle"),
                       Tr("AddressUnopened", shown));
}

void UIManager::DeclineUpdate() {
    ShowUpdate = false;
    updateAvailable->SetActive(false).SetParentInPlace(Object());
}

void UIManager::AcknowledgeRescue() {
    hasToldOfRescue = true;
    settingsRescued->SetActive(false).SetParentInPlace(Object());
}

void UIManager::AcknowledgeNotSaving() {
    hasToldOfNotSaving = true;
    notSaving->SetActive(false).SetParentInPlace(Object());
}

void UIManager::SyncMusicTrack() {
    if (ActiveScene)
        Audio::Get().PlayMusic(UXState::Instance->HasOpenedALevelThisSession ? "PuzzleMusic" : "MenuMusic");
}

void UIManager::Sparkle() {
    if (!IsSparkling) Run(Burst(Sparkler, IsSparkling, SparklerOn, 0.1f));
}

void UIManager::Bubble() {
    if (!IsBubbling) Run(Burst(Bubbler, IsBubbling, BubblerOn, 0.3f));
}

void UIManager::ToggleSparkle(bool on) {
    SparklerOn = on;
    if (!IsSparkling) Sparkler->emission = on;
}

void UIManager::ToggleBubble(bool on) {
    BubblerOn = on;
    if (!IsBubbling) Bubbler->emission = on;
}

// The flags are references to members, which must outlive the coroutine. `steady` is read after
// the wait, so a toggle during the burst counts: ToggleSparkle(false) at 0.05 of 0.1 seconds lets
// the burst finish and then leaves emission off.
Routine UIManager::Burst(Ref<ParticleSystem> particles, bool& bursting, const bool& steady, float seconds) {
    bursting = true;
    particles->emission = true;
    co_await Seconds(seconds);
    particles->emission = steady;
    bursting = false;
}

void UIManager::PlayFishUnlockBubbles() {
    if (!showingFishUnlock) Run(FishUnlockBurst());
}

Routine UIManager::FishUnlockBurst() {
    // It lives in the coroutine's frame, so the hold lasts through the wait until the burst ends.
    const HoldFrameRate smooth("UnlockBubbles");
    showingFishUnlock = true;
    UnlockFishBubbles->Object().SetActive(true);
    UnlockFishBubbles->Play();
    // Fits the style from BuildEffects: a duration of 0.8 plus the longest bubble life of 1.7
    // makes 2.5, so the last bubbles can finish before the object is switched off.
    co_await Seconds(2.5f);
    UnlockFishBubbles->Stop();
    UnlockFishBubbles->Object().SetActive(false);
    showingFishUnlock = false;
}

}  // namespace quenzel
