/*
 * Builds the bubbles that FishTooltip and its derived kinds control. Each template creates its
 * component and content and passes through Animate, which supplies the animator that Init and
 * HideTooltip rely on. The text and picture are mostly left empty for Init to fill. A template's
 * `fadeoutDelay` decides whether its bubble goes by itself.
 */
#include "engine/resources/localisation.h"
#include "tanks/aquarium/fish_ai.h"
#include "tanks/tooltips/fish_tooltip.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

constexpr float NameSeconds = 2;
constexpr float UpgradeSeconds = 3.6f;
constexpr float FloatSeconds = 1.4f;
constexpr float FadeSeconds = 0.2f;

/// Gives the bubble its states. `body` pops out of the fish's back, and the whole bubble fades away.
void Animate(FishTooltip& tooltip, SceneObject& body) {
    Clip show(theme::PopSeconds);
    theme::PopIn(show, body, 0, 0.2f);
    Clip fade = Clip(FadeSeconds).Opacity(tooltip.Object(), {{0, 1}, {FadeSeconds, 0}});
    fade.Event(FadeSeconds, {tooltip, &FishTooltip::OnTooltipFadedOut});

    tooltip.animator = tooltip.Object().Add<Animator>();
    // Init plays the state by this same name, so `startAnim` must have its final value before this
    // runs.
    tooltip.animator->AddState(tooltip.startAnim, std::move(show));
    // A second layer lets the fade begin while the first clip is still playing. FadeOut is taken
    // from Stay, so hiding a bubble that already fades does not start the fade again.
    tooltip.animator->NewLayer().AddState("Stay");
    tooltip.animator->AddState("FadeOut", std::move(fade)).On("FadeOut", {"Stay"});
}

/// A pill with a text, which stands on the bubble's position.
Text& AddNameplate(FishTooltip& tooltip, std::string text, Color color) {
    // The tag's text is passed on to the caller, which can keep it to change the words later.
    auto [plate, label] = theme::Tag(tooltip.Object(), std::move(text), color, 92);
    plate.Pin(Anchor::Bottom, {0, 12});
    Animate(tooltip, plate);
    return label;
}

FishFloaterTooltip& BuildFloater(SceneObject& parent, float iconSize, float rise) {
    auto& floater = parent.AddChild("Floater").Add<FishFloaterTooltip>();
    // Raised by half its height, so that its lower edge rests on the bubble's position: 60 for an
    // icon of 120.
    SceneObject& content = theme::Row(floater.Object(), iconSize, 12).At(Anchor::Center, {0, iconSize / 2});
    floater.TTRoot = content;
    floater.image = theme::Icon(content, "", iconSize);
    floater.text = theme::Label(content, "", theme::WaterText(88, theme::Gold));
    // The fade starts at 1.4 - 0.2 = 1.2 seconds and so ends just as the rise does.
    floater.fadeoutDelay = FloatSeconds - FadeSeconds;

    Animate(floater, content);
    // The rise has a third layer because it runs together with both the pop and the fade. It moves
    // the content, while LateUpdate goes on placing the object around it.
    floater.animator->NewLayer().AddState("Rest");
    floater.animator->AddState("Float", Clip(FloatSeconds).ShiftY(content, {{0, 0}, {FloatSeconds, rise, Ease::Out}}))
        .On("Float");
    return floater;
}

}  // namespace

FishNameTooltip& BuildFishNameTooltip(SceneObject& parent) {
    auto& tooltip = parent.AddChild("Name").Add<FishNameTooltip>();
    tooltip.text = AddNameplate(tooltip, "", theme::Ink);
    tooltip.fadeoutDelay = NameSeconds;
    return tooltip;
}

FishImageTooltip& BuildFishImageTooltip(SceneObject& parent) {
    constexpr float BubbleSize = 170;
    // `fadeoutDelay` stays negative, so this bubble waits until it is hidden or removed.
    auto& tooltip = parent.AddChild("Reward").Add<FishImageTooltip>();
    SceneObject& body = tooltip.Object().AddChild("Body").SetSize(Vec2(BubbleSize)).Pin(Anchor::Bottom);
    SceneObject& bubble = body.AddChild("FishReward").Fill();
    bubble.Add<Box>(
        BoxStyle{.top = White.WithAlpha(0.55f), .bottom = White.WithAlpha(0.3f), .radius = BoxStyle::Round});
    tooltip.image = theme::Icon(bubble, "", BubbleSize * 0.64f);
    theme::Icon(bubble, "effects/bubble", BubbleSize * 1.06f);
    // The check is made at the moment of the tap, so the bubble can be showing while taps on fish
    // are turned off.
    theme::Tappable(bubble).OnClick(tooltip, [&tooltip] {
        if (FishTakeTaps()) tooltip.OnTap();
    });
    Animate(tooltip, theme::Bob(body, 8, 1.8f));
    return tooltip;
}

FishFloaterTooltip& BuildFishFloaterTooltip(SceneObject& parent) {
    return BuildFloater(parent, 120, 240);
}

FishFloaterTooltip& BuildFishHeartFloaterTooltip(SceneObject& parent) {
    // Smaller than a reward's floater but rising farther in the same time, and therefore faster.
    return BuildFloater(parent, 84, 300);
}

FishUpgradeTooltip& BuildFishUpgradeTooltip(SceneObject& parent) {
    auto& tooltip = parent.AddChild("Upgrade").Add<FishUpgradeTooltip>();
    theme::Twinkle(tooltip.Object(), {460, 320}, 12);
    AddNameplate(tooltip, Tr("FishUpgraded"), theme::ColorsOf(theme::Role::Go).lip);
    // Must stay longer than the 2.1 seconds after which Celebrate triggers the count-up.
    tooltip.fadeoutDelay = UpgradeSeconds;
    return tooltip;
}

}  // namespace quenzel
