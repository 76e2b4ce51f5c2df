#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "state/rules_peers.h"
#include "ui/banner_host.h"
#include "ui/overlays/ftue_overlays.h"
#include "ui/root/frame_rate.h"
#include "ui/root/orv_window.h"
#include "ui/screen_reporter.h"
#include "ui/tank_parts.h"

namespace quenzel {

class FPSWidget;
class MenuScreen;
class ParticleSystem;
class Text;

/// The UI root. It boots the screens, switches between them, and keeps what they all share.
class UIManager : public Singleton<UIManager>, public RulesScreens {
public:
    void Awake() override;
    void Start() override { ShowFishTank(); }
    void Update() override;
    void OnPause(bool paused) override;

    // Screens

    /// Lets the active window leave and then loads the screen. It is ignored while another switch is under way.
    void ShowScreen(WindowType windowType);
    bool IsSwitchingScreens() const { return nextScreen.has_value(); }
    /// Keeps the tank for the rest of the run, and opens the first screen.
    void FishTankLoaded(KeptTank& tank);
    void SetActiveScene(OrvWindow& window);
    /// Moves all that the active window carries for the UI root back under the root.
    void TakeBackFromWindow();
    /// Tells, once each, of a settings file or a saved game that was damaged and of settings that cannot be written.
    void TellOfDamage(OrvWindow& window);
    /// The main menu while it is the active screen, else null.
    MenuScreen* ActiveMenu() const;

    void DebugButtonWasPressed();
    void DebugButtonWasClosed();

    // Overlays

    /// Hides the banner and shows the overlay. `cb` runs when that closes.
    void ShowOverlay(OverlayType type, Action cb = {}) override;
    /// An empty label leaves the button's own.
    void ShowGenericOverlay(OverlayType type, std::string title, std::string message, Action okay = {},
                            Action cancel = {}, std::string yes = {}, std::string no = {});
    bool IsShowingOverlay() const { return OverlayManager->IsShowingOverlay(); }
    /// Runs `CloseSpinnerCallbacks` and forgets them.
    void CloseSpinner() override;

    // The update prompt

    /// Shows it on the window, if there is an update that the player has not answered.
    void OfferUpdate(OrvWindow& window);
    void AcceptUpdate();
    void DeclineUpdate();
    /// Shows an address that the desktop could not open, so that the player can open it another way, once no overlay
    /// is in the way.
    void TellOfUnopenedAddress();
    /// The player has read that the settings were damaged and what became of them.
    void AcknowledgeRescue();
    /// The player has read that progress is not being saved.
    void AcknowledgeNotSaving();

    // Effects

    void Sparkle();
    void ToggleSparkle(bool on);
    void Bubble();
    void ToggleBubble(bool on);
    void PlayFishUnlockBubbles();
    void SyncMusicTrack() override;

    const Puzzle* PuzzleOnScreen() const override;
    void StaminaChanged(int stamina) override;
    void UpdateLimitedTimeButtons() override;

    Peer<ScreenReporter> reporter;
    Peer<BannerHost> banner;
    Vec2 bannerSize{0};

    Ref<KeptTank> activeFishTank;
    /// Empty between one window's end and the next one's start.
    Ref<OrvWindow> ActiveScene;
    Ref<FTUEOverlays> OverlayManager;
    Ref<FishTooltips> TooltipLayer;
    quenzel::FrameRateManager FrameRateManager;
    CallbackList<> CloseSpinnerCallbacks;

    Ref<FPSWidget> fpsWidget;
    Ref<SceneObject> BackgroundImage;
    Ref<SceneObject> updateAvailable;
    Ref<Text> updatePrompt;
    std::string updateURL;
    bool ShowUpdate = false;
    /// Tells of a settings file that was damaged as the game started, until the player has read it.
    Ref<SceneObject> settingsRescued;
    Ref<Text> rescuePrompt;
    bool hasToldOfRescue = false;
    /// Tells that the settings cannot be written, once a run.
    Ref<SceneObject> notSaving;
    Ref<Text> notSavingPrompt;
    bool hasToldOfNotSaving = false;
    Ref<ParticleSystem> Sparkler, Bubbler, UnlockFishBubbles;

    /// The streaming pictures that are being loaded, with those who wait for each; see `SpriteLoader`.
    std::map<std::string, CallbackList<std::string>> inFlightRequests;

private:
    void ShowFishTank();
    void ReportActivation();
    void HandOver(SceneObject& carrier);
    Routine CheckForUpdate();
    Routine Burst(Ref<ParticleSystem> particles, bool& bursting, const bool& steady, float seconds);
    Routine FishUnlockBurst();

    std::optional<WindowType> nextScreen;
    bool IsSparkling = false, SparklerOn = false;
    bool IsBubbling = false, BubblerOn = false;
    bool showingFishUnlock = false;
};

UIManager& BuildUIManager(SceneObject& root, std::vector<FTUEOverlays::OverlayConfig> overlays);

}  // namespace quenzel
