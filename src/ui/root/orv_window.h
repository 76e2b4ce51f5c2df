#pragma once

#include "engine/scene/scene_object.h"
#include "state/screens.h"

namespace quenzel {

class FTUEOverlay;
struct Puzzle;

/// The scene that starts the game and holds what lives for the whole run.
inline constexpr std::string_view MasterScene = "MasterScene";

/// A full screen. It sits on the top-level object of the scene that its type names.
class OrvWindow : public Component {
public:
    void Awake() override;
    void Start() final;
    void OnDestroy() override;

    quenzel::WindowType WindowType() const { return windowType; }
    /// The puzzle that is being played on this screen, if any.
    virtual const Puzzle* GetPuzzle() const { return nullptr; }

    /// Once it is the active screen. An override calls this one too.
    virtual void OnStart();
    virtual void TrackWindowViewed();
    /// With `HasTransitionOut`, fires "TransitionOut" on the object's animator, whose clip must end by calling
    /// `TransitionOutComplete`. Without, calls back at once.
    virtual void TransitionOut(Action cb);
    void TransitionOutComplete() { TransitionOutCb(); }

    /// Opens the store to buy ad removal, on the screens that offer it.
    virtual void DoShowAdFree() {}

    virtual void OnDebugButtonPressed() {}
    virtual void OnDebugButtonClosed() {}
    /// The overlay is null for the store, which covers the screen without being an overlay.
    virtual void OnShowOverlay(FTUEOverlay* /*overlay*/) {}
    virtual void OnCloseOverlay(FTUEOverlay* /*overlay*/) {}
    /// Shows the first of the screen's own prompts that is due, on a screen that has them.
    virtual void TryShowFTUEOverlay() {}

    void RefreshBannerSafeArea(bool showingBanner);

    /// Runs the task at the end of this frame.
    void DoInAFrame(Action task) { Run(DoDoInAFrame(std::move(task))); }
    static Routine DoDoInAFrame(Action task);

    quenzel::WindowType windowType{};
    bool HasTransitionOut = false;

private:
    Action TransitionOutCb;
};

}  // namespace quenzel
