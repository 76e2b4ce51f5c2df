#pragma once

#include "ui/overlays/ftue_overlay.h"
#include "ui/root/orv_window.h"
#include "ui/theme/controls.h"

// The outer frames of overlays and screens.

namespace quenzel::theme {

struct DialogOptions {
    /// Whether it has the red cross, which plays the close animation.
    bool closable = true;
    Role titleRole = Role::Navigate;
    float width = 1240;
};

/// A scrim and a panel with a title plate, built into an object that fills the screen.
struct DialogFrame {
    SceneObject& scrim;
    /// The panel: a column that stretches its children and grows with them.
    SceneObject& body;
    Text& title;
    /// Null unless it is closable. It does nothing yet.
    Button* close;
};

DialogFrame BuildDialogFrame(SceneObject& root, std::string title, DialogOptions options = {});

/// Gives the object an animator with the states "Hidden", "Intro" (on "PlayAnimation"), "Shown" and "Closing" (on
/// "Close", calling `closed` at its end). A view adds its own tracks and events through `Animator::State`.
Animator& AnimateFrame(SceneObject& root, SceneObject& scrim, SceneObject& body, Action closed);

/// Adds a child that covers the safe area, less the banner while one shows.
SceneObject& SafeArea(SceneObject& parent);

template <class T>
struct OverlayParts {
    T& overlay;
    SceneObject& body;
};

namespace detail {
SceneObject& FrameDialog(FTUEOverlay& overlay, std::string title, DialogOptions options);
SceneObject& FrameSheet(FTUEOverlay& overlay, float scrimOpacity);
}  // namespace detail

/// An overlay of class `T` that fills the screen and has no look yet.
template <class T = FTUEOverlay>
T& BareOverlay(SceneObject& parent) {
    return parent.AddChild("Overlay").Fill().Add<T>();
}

/// An animated overlay that is a dialog. `body` is as in `DialogFrame`; `TitleOf(body)` gives the title.
template <class T = FTUEOverlay>
OverlayParts<T> Dialog(SceneObject& parent, std::string title, DialogOptions options = {}) {
    T& overlay = BareOverlay<T>(parent);
    return {overlay, detail::FrameDialog(overlay, std::move(title), options)};
}

/// An animated overlay with a scrim and no panel. `body` covers the safe area, and its children are placed by hand.
template <class T = FTUEOverlay>
OverlayParts<T> Sheet(SceneObject& parent, float scrimOpacity = 0.6f) {
    T& overlay = BareOverlay<T>(parent);
    return {overlay, detail::FrameSheet(overlay, scrimOpacity)};
}

Text& TitleOf(SceneObject& dialogBody);

template <class T>
struct WindowParts {
    T& window;
    /// Covers the safe area. Fade this, not the window's own object, which also carries the overlays.
    SceneObject& content;
};

/// The top-level object of a screen, with a window of class `T` on it.
template <class T>
WindowParts<T> Window(SceneObject& root, WindowType type) {
    SceneObject& object = AddCanvas(root, NameOf(type), Layer::Window);
    T& window = object.Add<T>();
    window.windowType = type;
    return {window, SafeArea(object)};
}

}  // namespace quenzel::theme
