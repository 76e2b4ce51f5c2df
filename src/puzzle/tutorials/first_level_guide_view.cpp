/*
 * Builds the hidden guide that shows how to trace a word: a hand, a trail on the wheel and a
 * tooltip. The builder fills in the guide's references first, because the looping clip
 * dereferences them as it is made. In the animator, Start pops the tooltip in and leads to Ready,
 * where the Part1 flag picks between two states that play the same clip. Root, trail and tooltip
 * are built inactive and the animator disabled, so other code has to switch them on.
 */
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/tutorials/first_level_guide.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

/// The finger comes down, traces the word, lifts and fades.
Clip Tracing(FirstLevelGuide& guide) {
    constexpr float Down = 0.5f, Done = 2, Lifted = 2.6f, Seconds = 3;
    SceneObject& finger = *guide.FtueFinger;
    SceneObject& popup = *guide.FtuePopupBackground;
    // Trace gets 0 at 0.5 s, one half at 1.25 s and 1 at 2 s, and unclamped values outside that
    // span, from about -0.33 to 1.67. Finger and trail have faded by 2.6 s, which leaves 0.4 s of
    // rest before the loop starts over.
    return Clip(Seconds)
        .Opacity(popup, 1)
        .Scale(popup, 1)
        .Drive({guide, [&guide](float time) { guide.Trace((time - Down) / (Done - Down)); }})
        .Scale(finger, {{0, 1.25f}, {Down - 0.1f, 1}, {Done + 0.2f, 1}, {Lifted, 1.25f}})
        .Opacity(finger, {{0, 0}, {0.25f, 1}, {Done + 0.3f, 1}, {Lifted, 0}})
        .Opacity(*guide.FtueSubmissionWidget, {{Done + 0.3f, 1}, {Lifted, 0}});
}

}  // namespace

FirstLevelGuide& BuildFirstLevelGuide(SceneObject& parent, PuzzleScene& scene, float wheelCenter) {
    SceneObject& object = parent.AddChild("Guide").Fill();
    auto& guide = object.Add<FirstLevelGuide>();
    guide.scene = scene;
    // The trail and the tooltip are not children of this root, so activating it does not show
    // them.
    guide.FtueRoot = object.AddChild("Root").Fill().SetActive(false);

    // The trail lies under the wheel's letters, as the player's own line will.
    SceneObject& trail = scene.Wheel().Object().AddChild("Trail").SetActive(false);
    trail.SendToBack();
    guide.FtueSubmissionWidget = trail;
    guide.trail = trail.Add<Line>(38);
    guide.trail->color = Color::Hex(0xffb9ae);

    guide.FtueFinger = guide.FtueRoot->AddChild("Finger");
    SceneObject& hand = theme::Icon(*guide.FtueFinger, "icons/hand", 270).Object().At(Anchor::Center, {14, -30});
    hand.pivot = {0.5f, 0.96f};
    hand.angle = 22;

    auto [popup, text] = theme::Tooltip(object, "", Anchor::Bottom, 940);
    text.style = theme::BodyText(64);
    // The wheel's centre plus half its diameter is its upper edge, and 16 more leaves a gap above
    // it.
    popup.At(Anchor::Bottom, {0, wheelCenter + DragSubmissionWidget::Diameter / 2 + 16}).SetActive(false);
    guide.FtuePopupBackground = popup;
    guide.FtueText = text;
    // Above a match's wheel, where it leaves the score cards and the board in sight.
    guide.matchPopupPlace = scene.Wheel().Object().AddChild("MatchPlace").At(Anchor::Top, {0, 40});

    auto& animator = guide.FtueRoot->Add<Animator>();
    guide.FtueAnimator = animator;
    animator.SetEnabled(false);
    Clip start(0.9f);
    theme::PopIn(start, popup, 0.55f).Opacity(*guide.FtueFinger, 0).Opacity(trail, 0);
    animator.AddState("Start", start).Then("Ready");
    animator.AddState("Ready");
    animator.AddState("Part1", Tracing(guide)).When("Part1", true, {"Ready"}).Loop();
    animator.AddState("Part2", Tracing(guide)).When("Part1", false, {"Ready"}).Loop();
    return guide;
}

}  // namespace quenzel
