#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "ui/overlays/ftue_overlays.h"

namespace quenzel {

/// A pop-up. It is built when it is asked for and destroyed when it closes. `Show` comes between `Awake` and `Start`.
class FTUEOverlay : public Component {
public:
    virtual void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg);
    /// The manager calls this. It runs the callback and destroys the overlay.
    virtual void OnClose();
    /// Keeps the frame rate up while the animator moves. An override calls this one too.
    void Update() override;

    void Close();
    void CloseInASec();
    /// Plays the close animation, which closes the overlay at its end.
    void PlayCloseAnim();

    /// Has closing open another overlay, which takes over this one's callback.
    void LeadOnTo(OverlayType next);
    /// Has closing run `first` before the callback.
    void PrecedeCallback(Action first);

    /// It goes when the UI root closes all spinners.
    void ShowSpinner();
    void CloseSpinner();

    void FillOutSurvey();
    void DeclineSurvey();

    Ref<quenzel::Animator> Animator;
    Ref<FTUEOverlays> OverlayManager;
    /// Runs once, on closing.
    Action Callback;
    Ref<SceneObject> Spinner;
    /// Whether the window hides its own UI while this is open.
    bool HideWhatsBelow = false;
    bool DisableCameraSway = false;
    /// The key of a text that names the intro's trigger; empty for "PlayAnimation".
    std::string IntroAnimToken;
    std::string SoundOnClose;
    bool IsClosing = false;

private:
    /// An overlay that comes up by itself takes no tap until its intro has played, so that a tap meant for what was
    /// on screen before does not skip it unseen.
    void ShieldOpening();
    void UpdateOpeningShield();

    int lastAnimNameHash = -1;
    float lastAnimTime = 0;
    Ref<SceneObject> openingShield;
    int stateBeforeOpening = -1;
    double openedAt = 0;
};

}  // namespace quenzel
