/*
 * Builds the reveal's objects and the clips that its animator plays. The triggers sent by
 * YouBoughtOverlayGrid choose the states: the picker runs on into the reward, and after the tap
 * one of two leaving clips plays. A clip's closing event calls OnFishFadeComplete, so the clips
 * drive the overlay's logic as well as its looks. The scrim fades on a layer of its own.
 */
#include "engine/audio/audio.h"
#include "tanks/shop/you_bought_overlay_grid.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

// The facts and the button are placed relative to this too: the button's centre is at 230 - 1160 =
// -930, so moving the stage moves them along.
constexpr Vec2 StagePlace{0, 230};
constexpr float PickerSeconds = 2.5f;
constexpr int PickerPasses = 14;

// Holds references to objects owned by the scene, to pass them to the clip builders together.
struct RevealParts {
    SceneObject& picker;
    SceneObject& glow;
    SceneObject& picture;
    SceneObject& headline;
    SceneObject& facts;
    SceneObject& collect;
};

/// A bubble in which the other fish flick past, slower and slower, until it bursts.
Clip PickerClip(YouBoughtOverlayGrid& overlay, SceneObject& picker) {
    Image& passing = theme::Icon(picker, "", 560);
    theme::Icon(picker, "effects/bubble", 820);
    theme::Label(picker, Tr("WhoIsIt"), theme::WaterText(96)).Object().offset.y = 620;

    // `lastPass` lives in the closure and starts at -1, so that pass 0 ticks as well. The overlay
    // and the icon are captured by reference and must outlive the clip.
    const auto flick = [&overlay, &passing, lastPass = -1](float time) mutable {
        // Dividing by 2.8 and not 2.5 cuts the easing short: at the end its input is about 0.89,
        // so the fish are still moving when the bubble bursts.
        const float passes = PickerPasses * Eased(Ease::Out, time / (PickerSeconds + 0.3f));
        const int pass = static_cast<int>(passes);
        if (std::exchange(lastPass, pass) != pass) PlaySound("Tick");
        // Looked up on each call because Start fills the list after this clip is built. The
        // remainder wraps around a short list: with 5 pictures, pass 7 shows the one at index 2.
        const auto& pictures = overlay.GachaLosers;
        passing.picture = pictures.empty() ? "icons/mystery_fish" : pictures[pass % pictures.size()];
        const float through = glm::fract(passes);
        passing.Object().shift.x = Lerp(-130.0f, 130.0f, through);
        // Invisible at both ends of a pass, which hides the change of picture and the jump back
        // from 130 to -130. Doubling the sine keeps it fully opaque from a sixth to five sixths of
        // the way.
        passing.color.a = Clamp01(2 * std::sin(Pi * through));
    };
    return Clip(PickerSeconds)
        .Opacity(picker, {{0, 0}, {0.2f, 1}})
        .Scale(
            picker,
            {{0, 0.4f}, {0.4f, 1, Ease::OutBack}, {PickerSeconds - 0.3f, 1.04f}, {PickerSeconds, 1.25f, Ease::InBack}})
        .Drive({passing, flick});
}

Clip RewardClip(const RevealParts& parts, ParticleSystem& sparkles) {
    Clip clip(1.1f);
    theme::PopIn(clip, parts.glow, 0, 0.2f);
    theme::PopIn(clip, parts.picture, 0.05f, 0.1f);
    theme::SlideIn(clip, parts.headline, {0, 120}, 0.2f);
    theme::SlideIn(clip, parts.facts, {0, -120}, 0.35f);
    // The button is inactive until this moment, so the item cannot be taken before it appears.
    theme::PopIn(clip, parts.collect, 0.6f).Show(0.6f, parts.collect);
    // The picker is hidden here because this state is also reached directly by ShowReward, without
    // the picker's clip.
    return clip.Hide(0, parts.picker).Sound(0, "ItemEarned").Event(0.05f, {sparkles, &ParticleSystem::Play});
}

/// The words go, and the fish leaves for `away`.
Clip LeaveClip(YouBoughtOverlayGrid& overlay, const RevealParts& parts, Vec2 away, float endScale) {
    constexpr float Seconds = 0.7f;
    Clip clip(Seconds);
    // The picture is left out, since it has its own movement below.
    for (SceneObject* part : {&parts.glow, &parts.headline, &parts.facts, &parts.collect}) theme::PopOut(clip, *part);
    return clip.ShiftX(parts.picture, {{0, 0}, {Seconds, away.x, Ease::InBack}})
        .ShiftY(parts.picture, {{0, 0}, {Seconds, away.y, Ease::In}})
        .Scale(parts.picture, {{0, 1}, {Seconds, endScale, Ease::In}})
        .Event(Seconds, {overlay, &YouBoughtOverlayGrid::OnFishFadeComplete});
}

SceneObject& BuildFacts(YouBoughtOverlayGrid& overlay, SceneObject& parent) {
    SceneObject& facts = AddColumn(parent, "Facts", {.spacing = 8, .alignment = Anchor::Top, .stretches = true});
    facts.SetSize({1240, 560}).At(Anchor::Center, StagePlace - Vec2(0, 700));
    overlay.ItemName = theme::Heading(facts, "", theme::WaterText(124));
    overlay.PrimaryTypeText = theme::Heading(facts, Tr("FishKind"), theme::WaterText(56));
    overlay.SpecialText = theme::Heading(facts, Tr("FishSpecial"), theme::WaterText(66, theme::Gold));
    // The pattern is filled in by Start, which passes this text and the two above to Fill.
    overlay.SpecialDescription = theme::Paragraph(facts, "{0}", theme::WaterText(54));
    return facts;
}

}  // namespace

YouBoughtOverlayGrid& BuildYouBoughtOverlayGrid(SceneObject& parent) {
    auto& overlay = theme::BareOverlay<YouBoughtOverlayGrid>(parent);
    overlay.HideWhatsBelow = overlay.DisableCameraSway = true;
    SceneObject& root = overlay.Object();
    SceneObject& scrim = theme::Scrim(root, 0.7f);

    SceneObject& stage = root.AddChild("Stage").At(Anchor::Center, StagePlace);
    overlay.Glow = theme::Radiance(stage, 1500);
    overlay.ItemImage = theme::Icon(theme::Bob(stage.AddChild("Item")), "", 900);
    overlay.YouGotAText = theme::Label(stage, Tr("YouGotANewFish"), theme::WaterText(96, theme::Gold));
    // The glow, picture and headline are read back from the overlay, so those fields must be set
    // before this.
    const RevealParts parts{
        .picker = stage.AddChild("Picker"),
        .glow = overlay.Glow->Object(),
        .picture = overlay.ItemImage->Object(),
        .headline = overlay.YouGotAText->Object().At(Anchor::Center, {0, 620}),
        .facts = BuildFacts(overlay, root),
        .collect = theme::PrimaryButton(root, "Collect", Tr("IntoTheReef"))
                       .OnClick(overlay, &YouBoughtOverlayGrid::DismissModal)
                       .Object()
                       .At(Anchor::Center, StagePlace - Vec2(0, 1160))
                       .SetActive(false),
    };
    // Invisible until the reward's clip brings them in. The button is missing here because it is
    // inactive instead.
    for (SceneObject* later : {&parts.glow, &parts.picture, &parts.headline, &parts.facts}) later->opacity = 0;

    auto& animator = root.Add<Animator>();
    overlay.Animator = animator;
    // Has no clip, so nothing moves until a trigger arrives.
    animator.AddState("Hidden");
    animator.AddState("Picker", PickerClip(overlay, parts.picker)).On("PlayAnimation").Then("Reward");
    animator.AddState("Reward", RewardClip(parts, theme::SparkleBurst(stage, 620, 30))).On("ShowReward");
    // The fish leaves sideways at 0.8 of its size and the bubbles start at once. In the other
    // leaving state it drops to the lower left and shrinks to nothing.
    animator
        .AddState(
            "IntoTank",
            LeaveClip(overlay, parts, {1300, 0}, 0.8f).Event(0, {overlay, &YouBoughtOverlayGrid::TriggerParticles}))
        .On("FadeoutFish");
    animator.AddState("IntoInventory", LeaveClip(overlay, parts, {-500, -1300}, 0)).On("FishIntoInventory");

    // On its own layer, the scrim's fade runs beside the states above. Lighten answers both
    // leaving triggers and ends at 0.7 seconds, together with the leaving clip.
    animator.NewLayer().AddState("Darken", Clip(0.25f).Opacity(scrim, {{0, 0}, {0.25f, 1}}));
    animator.AddState("Lighten", Clip(0.7f).Opacity(scrim, {{0.2f, 1}, {0.7f, 0}}))
        .On("FadeoutFish")
        .On("FishIntoInventory");
    return overlay;
}

}  // namespace quenzel
