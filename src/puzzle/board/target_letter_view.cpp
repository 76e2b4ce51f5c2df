/*
 * Builds the scene objects of one board cell and the animations that play on them.
 * BuildTargetLetter makes the tree: the cell object takes the taps, a body under it pops in and
 * out as a whole, and a face in the body holds the panes, tile, fish and letters. The helpers
 * store these objects in the references of the TargetLetter component. Animate comes last, because
 * its clips point at objects that must exist by then. Some clips call back into the component
 * through events, and that is what times the change from one look to another.
 */
#include "puzzle/board/target_letter.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float Size = TargetLetter::Size;
constexpr float Radius = 42;
constexpr float LetterSize = 142;

/// An empty square: tinted glass, dark enough to be read whatever swims behind it.
SceneObject& AddPane(SceneObject& parent, std::string name, Color top, Color bottom, Color rim, float rimWidth = 6) {
    SceneObject& pane = parent.AddChild(std::move(name)).Fill();
    pane.Add<Box>(BoxStyle{top, bottom, Radius, rimWidth, rim});
    return pane;
}

SceneObject& AddPlainPane(SceneObject& parent, std::string name) {
    return AddPane(parent, std::move(name), Color::Hex(0x0b3f70, 0.84f), Color::Hex(0x145d98, 0.8f),
                   Color::Hex(0xcdeeff, 0.75f));
}

/// It carries a star, so that the colour is not all that tells it from the others.
SceneObject& AddChallengePane(SceneObject& parent, std::string name) {
    SceneObject& pane = AddPane(parent, std::move(name), Color::Hex(0x45237f, 0.86f), Color::Hex(0x7440c0, 0.82f),
                                theme::Gold.WithAlpha(0.95f), 7);
    theme::Icon(pane, "icons/star", 56).Object().At(Anchor::TopRight, {-40, -40});
    return pane;
}

SceneObject& AddHintedLetter(TargetLetter& cell, SceneObject& parent) {
    SceneObject& object = parent.AddChild("Letter").Fill();
    // The text starts empty. Its place in LetterText follows the order of calls in AddStates: the
    // hinted challenge pane, the found tile, the hinted letter, then the highlighted hint.
    cell.LetterText.emplace_back(object.Add<Text>("", theme::WaterText(LetterSize * 0.92f, Color::Hex(0xffeaa0))));
    return object;
}

// The fish is two nested objects so that its animations don't fight over one property. The outer
// one is scaled by arriving and being collected, while the inner one bobs and switches between the
// small and the big scale.
void AddFish(TargetLetter& cell, SceneObject& parent) {
    SceneObject& fish = parent.AddChild("Fish");
    SceneObject& sized = fish.AddChild("Sized");
    const auto addSide = [&](Role role, float facing) -> SceneObject& {
        SceneObject& side = sized.AddChild("Side").SetSize(Vec2(Size * 0.86f));
        const theme::FaceColors colors = theme::ColorsOf(role);
        side.Add<Box>(
            BoxStyle{colors.top.WithAlpha(0.6f), colors.bottom.WithAlpha(0.6f), BoxStyle::Round, 7, colors.top});
        // A facing of -1 mirrors the picture. The order of the calls below fixes the order of
        // boardFishImages: yours is at 0 and theirs at 1.
        cell.boardFishImages.emplace_back(theme::Icon(side, "", Size * 0.92f)).Get()->Object().scale.x = facing;
        return side;
    };
    SceneObject& yours = addSide(Role::Go, 1);
    SceneObject& theirs = addSide(Role::Select, -1);

    auto& animator = fish.Add<Animator>();
    cell.fishAnimator = animator;
    Clip arrive(theme::PopSeconds);
    animator.AddState("Arrive", theme::PopIn(arrive, fish)).On("Reset");
    animator.AddState("Collected", Clip().Scale(fish, 0)).On("Collect").BlendIn(0.3f);

    // The bob begins and ends at -6, so the loop has no jump. Speed and offset come from
    // parameters, which lets cells bob out of step with one another.
    animator.NewLayer()
        .AddState("Bob", Clip(1.4f).ShiftY(sized, {{0, -6}, {0.7f, 6}, {1.4f, -6}}))
        .On("Reset")
        .Loop()
        .SpeedFrom("BobSpeed")
        .OffsetFrom("BobOffset");

    // States added after NewLayer belong to that layer, so the order of these statements matters.
    // Size and owner each get a layer, and can change while the fish arrives or bobs.
    animator.NewLayer().AddState("Small", Clip().Scale(sized, 0.68f)).When("IsBig", false).BlendIn(0.25f);
    animator.AddState("Big", Clip().Scale(sized, 1)).When("IsBig", true).BlendIn(0.25f);

    animator.NewLayer().AddState("Theirs", Clip().Hide(0, yours).Show(0, theirs)).When("IsPlayer", false);
    animator.AddState("Yours", Clip().Show(0, yours).Hide(0, theirs)).When("IsPlayer", true);
}

void AddStates(TargetLetter& cell, SceneObject& face) {
    const theme::FaceColors gold = theme::ColorsOf(Role::Reward);
    cell.BlankState = AddPlainPane(face, "Blank");
    cell.HintedState = AddPlainPane(face, "Hinted");
    cell.ChallengeState = AddChallengePane(face, "Challenge");
    cell.HintedChallengeState = AddChallengePane(face, "HintedChallenge");
    // This letter is inside its pane, so the two show and hide together. HintedLetter and
    // HighlightHintLetter hang from the face instead, and have to be switched separately from the
    // panes.
    AddHintedLetter(cell, *cell.HintedChallengeState);
    cell.HighlightState =
        AddPane(face, "Highlight", gold.top.WithAlpha(0.85f), gold.bottom.WithAlpha(0.85f), White, 10);

    cell.FoundState = face.AddChild("Found").Fill();
    cell.LetterText.emplace_back(PaintFoundTile(*cell.FoundState));
    AddFish(cell, face);
    cell.HintedLetter = AddHintedLetter(cell, face);
    cell.HighlightHintLetter = AddHintedLetter(cell, face);
}

// The pane hangs from the cell and not from the body, which is not touchable, so that its own
// button can be pressed. That button calls SelectLetter, where the one on the cell calls OnTap.
void AddTarget(TargetLetter& cell) {
    const theme::FaceColors colors = theme::ColorsOf(Role::Select);
    SceneObject& target = AddPane(cell.Object(), "Pick", colors.top, colors.bottom, White, 8);
    theme::Pulse(theme::Icon(target, "glyphs/bullseye", Size * 0.55f).Object(), 1.18f);
    target.Add<Button>().OnClick(cell, &TargetLetter::SelectLetter);
    cell.SelectLetterState = target;
}

/// Adds a state that follows its trigger after the pause that "Delay" sets.
AnimatorState& AddDelayed(Animator& animator, const std::string& trigger, Clip clip) {
    // The pause is a clip of one second played at the speed in "Delay", so the parameter is a rate
    // and not a number of seconds: 4 gives a quarter of a second. BloopIn, Reveal and Cheer all
    // read the same parameter.
    animator.AddState("Before" + trigger, Clip(1)).On(trigger).SpeedFrom("Delay").Then(trigger);
    return animator.AddState(trigger, std::move(clip));
}

// Each kind of movement has a layer and an object of its own, so that none can cut another short of its events.
void Animate(TargetLetter& cell, SceneObject& body, SceneObject& face, SceneObject& flash) {
    auto& animator = cell.Object().Add<Animator>();
    cell.animator = animator;

    Clip bloop(theme::PopSeconds), leave(theme::LeaveSeconds);
    animator.AddState("Hidden", Clip().Opacity(body, 0)).On("Hide");
    AddDelayed(animator, "BloopIn", theme::PopIn(bloop, body, 0, 0.2f));
    animator.AddState("Gone", theme::PopOut(leave, body)).On("TransitionOut");

    constexpr float LandSeconds = 0.3f;
    animator.NewLayer().AddState("Unrevealed");
    // Reveal is called at the first instant, so the face already has its new look while it swells.
    // The width peaks at 0.07 s and the height at 0.13 s, which gives the squash, and both end at
    // 1 so that no scale is left over. FinishedReveal waits for the end of the clip.
    AddDelayed(animator, "Reveal",
               Clip(LandSeconds)
                   .Event(0, {cell, &TargetLetter::Reveal})
                   .ScaleX(face, {{0, 1}, {0.07f, 1.26f, Ease::Out}, {0.19f, 0.94f}, {LandSeconds, 1}})
                   .ScaleY(face, {{0, 1}, {0.07f, 1.12f, Ease::Out}, {0.13f, 1.2f}, {LandSeconds, 1}})
                   .Event(LandSeconds, {cell, &TargetLetter::FinishedReveal}));

    constexpr float FlashSeconds = 0.55f;
    animator.NewLayer().AddState("Unhinted");
    // RevealHint is called at 0.06 s, before the flash starts to fade at 0.1 s, so the glow covers
    // the moment the letter appears. The flash is inactive before and after the clip.
    animator
        .AddState("RevealHint", Clip(FlashSeconds)
                                    .Show(0, flash)
                                    .Scale(flash, {{0, 0.5f}, {FlashSeconds, 1.5f, Ease::Out}})
                                    .Opacity(flash, {{0.1f, 1}, {FlashSeconds, 0}})
                                    .Event(0.06f, {cell, &TargetLetter::RevealHint})
                                    .Hide(FlashSeconds, flash))
        .On("RevealHint");

    Clip shake(0.4f);
    animator.NewLayer().AddState("Still");
    animator.AddState("Shake", theme::Shake(shake, face)).On("Shake");
    // Cheer shares a layer with Shake and may cut it short, so it also sets the sideways shift to
    // 0. The hop rises 70 by 0.16 s and is back at 0 by 0.36 s.
    AddDelayed(animator, "Cheer",
               Clip(0.36f).ShiftX(face, 0).ShiftY(face, {{0, 0}, {0.16f, 70, Ease::Out}, {0.36f, 0, Ease::In}}));
}

}  // namespace

// BuildFlyingLetter paints its tile with this too, so a letter in flight matches the one in the
// cell, and a change here shows in both. The returned text is empty, and the caller has to keep it
// to fill it in.
Text& PaintFoundTile(SceneObject& object) {
    return theme::Raise(object, Role::Tile, Size, Radius).top->Add<Text>("", theme::InkText(LetterSize));
}

TargetLetter& BuildTargetLetter(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Cell").SetSize(Vec2(Size));
    auto& cell = object.Add<TargetLetter>();
    cell.tapButton = object.Add<Button>().OnClick(cell, &TargetLetter::OnTap);

    SceneObject& body = object.AddChild("Body").Fill();
    // Touches pass through the body to the button on the cell itself.
    body.touchable = false;
    SceneObject& face = body.AddChild("Face").Fill();
    AddStates(cell, face);
    AddTarget(cell);

    // The flash is a child of the body and not of the face, so the stretching and shaking of the
    // face leave it alone. The ring is a child of the glow and grows with it.
    Image& flash = theme::Icon(body, "effects/glow", Size * 1.7f);
    flash.color = Lerp(theme::Gold, White, 0.5f);
    theme::Icon(flash.Object().SetActive(false), "effects/ring", Size * 1.15f);
    Animate(cell, body, face, flash.Object());
    return cell;
}

}  // namespace quenzel
