/*
 * Builds the scene objects that the menu's views and its guide overlays have in common. The
 * builders hang them under the parent they are given and return references into that tree. Motion
 * is set up once as animator states, which callers later drive through flags, triggers or by
 * activating the object. Where a move should look smooth, its clip asks a frame rate source on the
 * same object for frames and withdraws the request when the move is over.
 */
#include "menu/menu_parts.h"

#include "progression/daily/daily_widgets.h"
#include "ui/root/frame_rate.h"

namespace quenzel {
namespace {

/// Has the clip ask for the smooth frame rate for its first seconds.
Clip Smooth(Clip clip, FramerateAnimatorSource& source, float seconds) {
    // A clip may run on past `seconds`: the nudge lasts 3 s but gives its request back after 0.7
    // s.
    return clip.Event(0, {source, &FramerateAnimatorSource::RequestFramerate})
        .Event(seconds, {source, &FramerateAnimatorSource::RemoveFrameRequest});
}

}  // namespace

SceneObject& menu_parts::Spot(SceneObject& parent, Place place) {
    return parent.AddChild("Spot").At(place.anchor, place.distance);
}

SceneObject& menu_parts::Attention(SceneObject& spot) {
    constexpr float Period = 3, MoveSeconds = 0.7f;
    SceneObject& object = spot.AddChild("Attention");
    auto& animator = object.Add<Animator>();
    auto& source = object.Add<FramerateAnimatorSource>(FramerateAnimatorSource::RequestName::ButtonWiggle);

    // The play button is too wide to rock, so it swells.
    Clip rock, swell, nudge(Period);
    theme::Wiggle(rock, object);
    // The swell peaks at 1.06 after 0.35 s and is back at 1 by 0.7 s, which leaves 2.3 s of
    // stillness in each period.
    swell.Scale(object, {{0, 1}, {MoveSeconds / 2, 1.06f}, {MoveSeconds, 1}});
    // The clip is chosen at every sample, so "IsPlay" can be set after this returns. The lambda
    // outlives the function, hence its own copies of both clips.
    nudge.Drive(
        {animator, [&animator, rock, swell](float time) { (animator.GetBool("IsPlay") ? swell : rock).Sample(time); }});
    // When "Wiggle" drops in mid-nudge, the object may be tilted or swollen and the event that
    // ends the request not yet reached, so resting undoes both.
    const Clip rest =
        Clip().Angle(object, 0).Scale(object, 1).Event(0, {source, &FramerateAnimatorSource::RemoveFrameRequest});

    animator.AddState("Rest", rest).When("Wiggle", false);
    // Only the first nudge raises the frame rate, so that a menu left alone rests.
    animator.AddState("FirstNudge", Smooth(nudge, source, MoveSeconds)).When("Wiggle", true, {"Rest"}).Then("Nudge");
    animator.AddState("Nudge", nudge).Loop();
    // A layer of its own lets the sheen play while the nudges go on.
    animator.NewLayer().AddState("Dull");
    animator.AddState("Sheen", Clip(1).Event(0, {theme::SparkleBurst(object, 200, 10), &ParticleSystem::Play}))
        .On("Sheen");
    return object;
}

theme::FaceButton& menu_parts::PlayButton(SceneObject& parent, std::string name, std::string text) {
    return theme::PrimaryButton(parent, std::move(name), std::move(text), {660, 236});
}

theme::FaceButton& menu_parts::CaptionedButton(SceneObject& parent, std::string name, std::string picture,
                                               theme::Role role, std::string caption) {
    theme::FaceButton& button = theme::RoundButton(parent, std::move(name), std::move(picture), role, ButtonSize);
    if (!caption.empty()) theme::CaptionBelow(button.Object(), std::move(caption));
    return button;
}

theme::FaceButton& menu_parts::FishShopButton(SceneObject& parent, std::string name) {
    return CaptionedButton(parent, std::move(name), "glyphs/fish", theme::Role::Select, Tr("MenuFish"));
}

theme::FaceButton& menu_parts::CalendarButton(SceneObject& parent, std::string name, bool done) {
    theme::FaceButton& button = CaptionedButton(
        parent, std::move(name), "", done ? theme::Role::Disabled : theme::Role::Reward, done ? "" : Tr("MenuDaily"));
    BuildCalendarWidget(*button.face->top, done);
    return button;
}

SceneObject& menu_parts::Tooltip(SceneObject& parent, std::string text, Vec2 tailSide, Vec2 distance, float width) {
    SceneObject& bubble = theme::Tooltip(parent, std::move(text), tailSide, width).object;
    bubble.At(Anchor::Center, distance).SetActive(false);
    auto& source = bubble.Add<FramerateAnimatorSource>(FramerateAnimatorSource::RequestName::TooltipShow);
    auto& animator = bubble.Add<Animator>();
    animator.restartsWhenShown = true;
    Clip show(theme::PopSeconds), hide(theme::LeaveSeconds);
    // Hiding can cut the pop-in short, before its closing event, so the request is withdrawn here
    // too.
    theme::PopOut(hide, bubble).Event(0, {source, &FramerateAnimatorSource::RemoveFrameRequest});
    animator.AddState("Show", Smooth(theme::PopIn(show, bubble), source, theme::PopSeconds)).When("Hidden", false);
    animator.AddState("Hide", hide).When("Hidden", true);
    return bubble;
}

menu_parts::PopupParts menu_parts::Popup(SceneObject& parent, std::string title, theme::Role titleRole) {
    SceneObject& popup = parent.AddChild("Popup").Fill().SetActive(false);
    const theme::DialogFrame frame = theme::BuildDialogFrame(popup, std::move(title), {.titleRole = titleRole});
    frame.close->OnClick(popup, [&popup] { popup.SetActive(false); });
    auto& source = popup.Add<FramerateAnimatorSource>(FramerateAnimatorSource::RequestName::TooltipShow);
    auto& animator = popup.Add<Animator>();
    // The close button merely deactivates the pop-up, so the opening clip has to start over at the
    // next showing.
    animator.restartsWhenShown = true;
    Clip open(theme::PopSeconds);
    theme::PopIn(open, frame.body, 0, 0.8f).Opacity(frame.scrim, {{0, 0}, {0.18f, 1}}).Sound(0, "PopupOpen");
    animator.AddState("Open", Smooth(open, source, theme::PopSeconds));
    return {popup, frame.body, *frame.close};
}

}  // namespace quenzel
