/*
 * Builds the frames of overlays, a dialog panel or a full sheet, and the animator that opens and
 * closes them. Both kinds go through `AnimateFrame`: it starts hidden, "PlayAnimation" brings the
 * frame in, and "Close" plays it out and then calls the overlay's `Close`. The body returned is
 * where the caller puts its content.
 */
#include "ui/theme/frames.h"

#include "ui/root/safe_area.h"
#include "ui/theme/effects.h"

namespace quenzel::theme {

DialogFrame BuildDialogFrame(SceneObject& root, std::string title, DialogOptions options) {
    SceneObject& scrim = Scrim(root);
    const StackStyle column{.spacing = 44, .padding = {70, 160, 70, 76}, .stretches = true, .fitsLength = true};
    SceneObject& body = Panel(AddColumn(root, "Panel", column).SetWidth(options.width).At(Anchor::Center, {0, -20}));

    Text& titleText = TitlePlate(body, std::move(title), options.titleRole);
    // The plate, which is the title text's parent, is taken out of the column and sits on the
    // panel's top edge.
    IgnoreLayout(*titleText.Object().Parent()).At(Anchor::Top);

    Button* close = options.closable ? &CloseButton(body) : nullptr;
    if (close) IgnoreLayout(close->Object()).At(Anchor::TopRight, {-44, -30});
    return {scrim, body, titleText, close};
}

Animator& AnimateFrame(SceneObject& root, SceneObject& scrim, SceneObject& body, Action closed) {
    Clip intro(PopSeconds);
    PopIn(intro, body, 0, 0.8f).Opacity(scrim, {{0, 0}, {0.18f, 1}}).Sound(0, "PopupOpen");

    Clip closing(LeaveSeconds);
    // Touches on the body stop as soon as closing begins, so a second tap cannot reach its
    // buttons. `closed` runs at the clip's end, after the fade.
    PopOut(closing, body)
        .Opacity(scrim, {{0, 1}, {LeaveSeconds, 0}})
        .Event(0, {body, [&body] { body.touchable = false; }})
        .Event(LeaveSeconds, std::move(closed));

    auto& animator = root.Add<Animator>();
    // The first state keeps both parts invisible until "PlayAnimation" arrives.
    animator.AddState("Hidden", Clip().Opacity(scrim, 0).Opacity(body, 0));
    animator.AddState("Intro", intro).On("PlayAnimation").Then("Shown");
    animator.AddState("Shown");
    animator.AddState("Closing", closing).On("Close");
    return animator;
}

SceneObject& SafeArea(SceneObject& parent) {
    SceneObject& area = parent.AddChild("SafeArea").Fill();
    area.Add<SafeAreaResizer>();
    return area;
}

Text& TitleOf(SceneObject& dialogBody) {
    // Needs a body with a child named "Plate" that has a text below it; a body from `FrameSheet`
    // is given no title plate.
    return *dialogBody.FindChild("Plate")->FindAllBelow<Text>().at(0);
}

SceneObject& detail::FrameDialog(FTUEOverlay& overlay, std::string title, DialogOptions options) {
    const DialogFrame frame = BuildDialogFrame(overlay.Object(), std::move(title), options);
    // The button starts the closing animation, and `Close` itself follows from the event at its
    // end.
    if (frame.close) frame.close->OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    overlay.Animator = AnimateFrame(overlay.Object(), frame.scrim, frame.body, {overlay, &FTUEOverlay::Close});
    return frame.body;
}

SceneObject& detail::FrameSheet(FTUEOverlay& overlay, float scrimOpacity) {
    SceneObject& scrim = Scrim(overlay.Object(), scrimOpacity);
    // The safe area serves as the body, so the scrim still covers the whole overlay while the
    // content keeps inside.
    SceneObject& body = SafeArea(overlay.Object());
    overlay.Animator = AnimateFrame(overlay.Object(), scrim, body, {overlay, &FTUEOverlay::Close});
    return body;
}

}  // namespace quenzel::theme
