/*
 * Lays out the reward overlay and times it with two clips. The intro brings in the chest and the
 * counter and sets the shells flying; the feeding clip, started by the overlay's own code when
 * they have landed, swaps the chest for the title, shows the hearts and ends the feeding. A tap
 * closes the overlay.
 */
#include "state/player/user_state.h"
#include "tanks/overlays/feed_fish_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {

FeedFishOverlay& BuildFeedFishOverlay(SceneObject& parent) {
    constexpr float HeartsAt = 1.6f, FeedingSeconds = 3.4f;

    auto& overlay = theme::BareOverlay<FeedFishOverlay>(parent);
    overlay.HideWhatsBelow = true;
    overlay.HeartSprite = "icons/heart";
    // These replace the class's slower defaults. With no linger, DoCoinExplosion waits 0.7 + 0.65
    // + 0.35 = 1.7 s before it feeds the fish.
    overlay.spawnDuration = 0.7f;
    overlay.firstFlyDuration = 0.65f;
    overlay.secondFlyDuration = 0.35f;
    // The button fills the overlay and does not wait for the prompt, so a tap can close it with
    // shells still in the air. OnClose reveals those.
    overlay.Object().AddChild("Continue").Fill().Add<Button>().OnClick(overlay, &FeedFishOverlay::OnIncomeTap);

    SceneObject& area = theme::SafeArea(overlay.Object());
    auto [counter, icon, amount] = theme::CurrencyCounter(area, "Coins", CurrencyType::Shell, 400);
    counter.At(Anchor::Top, {0, -260});
    amount.animatedSpeed = 0.2f;
    overlay.FlyingShellDestination = icon.Object();

    SceneObject& prize = area.AddChild("Prize").At(Anchor::Bottom, {0, 760});
    theme::Radiance(prize, 900);
    theme::Icon(prize, "icons/chest_open", 400);
    theme::Label(prize, Tr("LevelCoins"), theme::WaterText(84)).Object().offset.y = -280;
    overlay.FlyingShellOrigin = area.AddChild("Origin").At(Anchor::Bottom, {0, 800});

    // The level's shells are still hidden: the title speaks of the balance that they are flying into.
    const UserState& user = *UserState::Instance;
    const bool hasFish = user.UserTanksState.TotalFish() > 0;
    const bool canBuyFish = !user.UserTanksState.GetPurchasableFish(user.Shells.AllCurrency()).empty();
    // Owning a fish decides first. Only a player without one is told whether the balance, hidden
    // shells included, buys the first.
    const char* titleKey = hasFish ? "FeedingTime" : canBuyFish ? "FirstFishInReach" : "SaveForFish";
    SceneObject& title = theme::Label(area, Tr(titleKey), theme::WaterText(92)).Object();
    title.At(Anchor::Bottom, {0, 480});
    SceneObject& prompt = theme::Pulse(theme::Label(area, Tr("TapToContinue"), theme::WaterText(60)).Object());
    prompt.At(Anchor::Bottom, {0, 260});

    Clip intro(0.5f);
    theme::PopIn(intro, prize);
    // Title and prompt are held invisible here, because they belong to the feeding clip.
    theme::SlideIn(intro, counter, {0, 200})
        .Opacity(title, 0)
        .Opacity(prompt, 0)
        .Event(0.2f, {overlay, &FeedFishOverlay::OnShowCoinExplosion});

    // The chest leaves as the title pops in at 0.15 s, and the prompt fades in between 0.5 and 0.9
    // s. Feeding stops with the clip's last moment, at 3.4 s.
    Clip feeding(FeedingSeconds);
    theme::PopOut(feeding, prize);
    theme::PopIn(feeding, title, 0.15f);
    theme::Bump(feeding, counter)
        .Opacity(prompt, {{0.5f, 0}, {0.9f, 1}})
        .Event(0, {overlay, &FeedFishOverlay::OnUpdateCurrency})
        .Event(HeartsAt, {overlay, &FeedFishOverlay::DisplayHeartFloaters})
        .Event(FeedingSeconds, {overlay, &FeedFishOverlay::OnStopFeeding});

    overlay.Animator = overlay.Object().Add<Animator>();
    overlay.Animator->AddState("Hidden");
    overlay.Animator->AddState("Intro", intro).On("PlayAnimation");
    overlay.Animator->AddState("Feeding", feeding).On("CompleteFeeding");
    return overlay;
}

// The label is empty for a single shell. FlyIcon destroys the object when it lands.
SceneObject& BuildFlyingShell(SceneObject& parent, std::string label) {
    SceneObject& shell = theme::Icon(parent, theme::CurrencyPicture(CurrencyType::Shell), 110).Object();
    theme::Label(shell, std::move(label), theme::WaterText(44)).Object().At(Anchor::BottomRight, {-10, 14});
    return shell;
}

}  // namespace quenzel
