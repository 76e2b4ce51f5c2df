/*
 * Builds the cutscene overlay's objects and the animator that drives it. The triggers that
 * CutsceneOverlay fires choose a state, and events on that state's clip call back into the overlay
 * to bring in the decoration, the fish or the happiness. The Closing state fades the widget and
 * then closes the overlay.
 */
#include "engine/ui/hit_test.h"
#include "tanks/overlays/cutscene_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

SceneObject& BuildHappinessWidget(CutsceneOverlay& overlay, SceneObject& parent) {
    SceneObject& widget = parent.AddChild("Happiness").SetSize({1100, 260}).Pin(Anchor::Top, {0, -190});
    overlay.HappinessWidgetTankName = theme::Heading(widget, "", theme::WaterText(84));
    overlay.HappinessWidgetTankName->Object().offset.y = 70;

    auto [bar, controller, count] = theme::ProgressBar(widget, {860, 92}, theme::Role::Select, theme::Ground::Water);
    bar.At(Anchor::Center, {40, -54});
    overlay.HappinessProgressBar = controller;
    overlay.HappinessTankProgress = count;
    SceneObject& icon = theme::Icon(bar, "icons/happiness", 150).Object().At(Anchor::Left, {-30, 0});
    overlay.HappinessWidgetIcon = icon;

    // FlyHappinessThen fires "Pulse" once the flying icon has landed, so the bump, sound and
    // sparkles mark its arrival.
    Clip pulse(0.9f);
    theme::Bump(pulse, icon, 0, 1.4f)
        .Scale(bar, {{0, 1}, {0.15f, 1.06f}, {0.9f, 1}})
        .Sound(0, "XPEarned")
        .Event(0, {theme::SparkleBurst(icon), &ParticleSystem::Play});
    overlay.HappinessProgressBarAnimator = bar.Add<Animator>();
    overlay.HappinessProgressBarAnimator->AddState("Rest");
    overlay.HappinessProgressBarAnimator->AddState("Pulse", pulse).On("Pulse");
    return widget;
}

}  // namespace

CutsceneOverlay& BuildCutsceneOverlay(SceneObject& parent) {
    // A new fish gets this long on stage after its cutscene has been asked to close.
    constexpr float FishSoloSeconds = 1.4f;
    // The income closes by itself soon after whoever asked for it should have, in case they are gone.
    constexpr float IncomeSeconds = CutsceneOverlay::AnimateIncomeDuration + 0.8f;

    auto& overlay = theme::BareOverlay<CutsceneOverlay>(parent);
    overlay.HideWhatsBelow = overlay.DisableCameraSway = true;
    overlay.Object().Add<TouchBlocker>();
    SceneObject& area = theme::SafeArea(overlay.Object());
    SceneObject& widget = BuildHappinessWidget(overlay, area);
    overlay.FlyingHappinessOrigin = area.AddChild("Origin").At(Anchor::Center, {0, -300});

    // The clip lasts 4.3 s. The old total is put up at the start, before the count begins at 0.1
    // s. Flight and count take 3.5 s, which leaves about 0.7 s to read the result.
    Clip income(IncomeSeconds);
    theme::SlideIn(income, widget, {0, 200})
        .Event(0, {overlay, &CutsceneOverlay::OnShowIncome})
        .Event(0.1f, {overlay, &CutsceneOverlay::OnTickupIncome})
        .Sound(0.1f, "Sparkle");

    auto& animator = overlay.Object().Add<Animator>();
    overlay.Animator = animator;
    // The widget is held invisible until the income clip slides it in.
    animator.AddState("Waiting", Clip().Opacity(widget, 0)).On("PlayAnimation");
    animator.AddState("BuyDeco", Clip(0.2f).Event(0.2f, {overlay, &CutsceneOverlay::OnDecoBoughtTriggered}))
        .On("BuyDeco");
    // No Then follows, so the state holds after handing over the fish until another trigger
    // arrives.
    animator.AddState("BuyFish", Clip().Event(0, {overlay, &CutsceneOverlay::OnBuyFishTriggered})).On("BuyFish");
    animator.AddState("UpgradeFish", Clip().Event(0, {overlay, &CutsceneOverlay::OnUpgradeTriggered}))
        .On("UpgradeFish");
    animator.AddState("AnimateIncome", income).On("AnimateIncome").Then("Closing");
    // From BuyFish, "Close" leads here first: 1.4 s with the fish, and then the 0.2 s of Closing.
    animator.AddState("FishSolo", Clip(FishSoloSeconds)).On("Close", {"BuyFish"}).Then("Closing");
    // Close is called at the end of the clip so that the fade can finish first.
    animator.AddState("Closing", Clip(0.2f).Opacity(widget, 0).Event(0.2f, {overlay, &FTUEOverlay::Close}))
        .On("Close")
        .BlendIn(0.2f);
    return overlay;
}

// Made anew for each flight, since FlyIcon destroys it on arrival. As a child of the origin it
// sets out from there.
SceneObject& BuildFlyingHappiness(SceneObject& parent) {
    SceneObject& face = parent.AddChild("FlyingHappiness");
    theme::Radiance(face, 420);
    theme::Bob(theme::Icon(face, "icons/happiness", 190).Object(), 6, 0.8f);
    return face;
}

}  // namespace quenzel
