/*
 * Builds two overlays, one that offers a decoration and one that offers a tank, by adding widgets
 * to a themed dialog and keeping references to them in the overlay's fields. Several headings and
 * pictures start empty, because what they show is not known here. Taps are bound to the overlay's
 * own methods. The tank overlay also gets a hidden reveal on its root, which plays when its
 * animator receives "ShowReward".
 */
#include "state/player/user_state.h"
#include "tanks/overlays/reef_offers.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

constexpr float BarWidth = 960;

/// The flash that hides the swap, and the new tank's name over it afterwards.
void AddTankReveal(BuyTankOverlay& overlay, SceneObject& dialog) {
    // The flash is opaque from 0.45 to 0.55 and gone at 1.35, so the name, which starts at 1.0,
    // comes up through its last third or so.
    constexpr float SwapAt = 0.45f, NameAt = 1.0f;
    SceneObject& root = overlay.Object();
    // The result is dereferenced untested, so the dialog must have been built, with its scrim,
    // before this runs.
    SceneObject& scrim = *root.FindChild("Scrim");

    SceneObject& welcome =
        AddColumn(root, "Welcome", {.spacing = 10}).SetSize({1360, 320}).At(Anchor::Center, {0, 620});
    theme::Heading(welcome, Tr("WelcomeTo"), theme::WaterText(84));
    overlay.TankBoughtName = theme::Heading(welcome, "", theme::WaterText(150));
    Button& done = theme::PrimaryButton(root, "Continue", Tr("DiveIn")).OnClick(overlay, &FTUEOverlay::Close);
    done.Object().At(Anchor::Bottom, {0, 380});
    ParticleSystem& confetti = theme::Confetti(root);
    SceneObject& flash = root.AddChild("Flash").Fill();
    flash.Add<Box>(BoxStyle{.top = White, .bottom = Color::Hex(0xbdf1ff)});
    // The clip turns these on again: the flash at 0, the welcome at 1.0 and the button at 1.6.
    for (SceneObject* later : {&welcome, &done.Object(), &flash}) later->SetActive(false);

    Clip reveal(2);
    // The dialog stops taking touches as it begins to pop out, so a second tap cannot reach its
    // Buy button during the reveal.
    theme::PopOut(reveal, dialog).Event(0, {dialog, [&dialog] { dialog.touchable = false; }});
    theme::PopIn(reveal, welcome, NameAt).Show(NameAt, welcome);
    theme::PopIn(reveal, done.Object(), NameAt + 0.6f).Show(NameAt + 0.6f, done.Object());
    // The scrim's drop to 0 and the tank swap share the moment at which the flash reaches 1. Move
    // one of them and the change shows.
    reveal.Opacity(flash, {{0, 0}, {SwapAt, 1, Ease::In}, {SwapAt + 0.1f, 1}, {SwapAt + 0.9f, 0}})
        .Opacity(scrim, {{0, 1}, {SwapAt, 0, Ease::Hold}})
        .Show(0, flash)
        .Sound(0, "Whoosh")
        .Event(SwapAt, {overlay, &BuyTankOverlay::SwapTank})
        .Sound(NameAt, "Fanfare")
        .Event(NameAt, {confetti, &ParticleSystem::Play});
    overlay.Animator->AddState("Reward", reveal).On("ShowReward");
}

}  // namespace

// The menu offers a decoration again as soon as this closes, so it has no way out but to take it.
BuyDecoOverlay& BuildBuyDecoOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<BuyDecoOverlay>(parent, Tr("ReefUpgrade"), {.closable = false});
    overlay.HideWhatsBelow = true;
    overlay.Title = theme::Heading(body, Tr("ReefIsGrowing"), theme::SoftText(56));
    overlay.BuyImage = theme::Showcase(body, 640).picture;
    overlay.Name = theme::Heading(body, Tr("NewDecoration"));

    auto [bar, controller, text] = theme::ProgressBar(body, {BarWidth, 104}, theme::Role::Select);
    overlay.progressBar = bar.Add<AnimatedProgressBar>();
    overlay.progressBar->PBController = controller;
    overlay.Checkmarks = AddRow(bar, "Checkmarks").Fill();

    Button& buy = theme::PrimaryButton(body, "Buy", Tr("GrowIt")).OnClick(overlay, &BuyDecoOverlay::Buy);
    overlay.FTUEObject = theme::PointingHand(buy.Object()).At(Anchor::Center, {230, -30});

    // The nudge hangs on the Buy button and starts hidden. A tap on the scrim shows it instead of
    // closing the overlay, and a tap on the nudge itself calls CloseError.
    SceneObject& nudge = theme::Tooltip(buy.Object(), Tr("GrowItFirst")).object.At(Anchor::Top);
    overlay.FTUEError = theme::PopsIn(nudge).SetActive(false);
    nudge.Add<Button>().OnClick(overlay, &BuyDecoOverlay::CloseError);
    // The lambda captures the scene object itself, not a local variable, so it stays usable after
    // this function returns, for as long as the nudge exists.
    overlay.Object().FindChild("Scrim")->Add<Button>().OnClick(nudge, [&nudge] { nudge.SetActive(true); });
    return overlay;
}

void BuildCheckmark(SceneObject& parent, bool filled) {
    SceneObject& step = Flexible(parent.AddChild("Step"));
    if (filled) {
        theme::Icon(step, "glyphs/check", 66);
    } else {
        theme::Icon(step, "glyphs/plus", 44).color = theme::SandInk.WithAlpha(0.45f);
    }
}

BuyTankOverlay& BuildBuyTankOverlay(SceneObject& parent) {
    // Read once, at build time. It decides only whether the dialog can be closed: a player who can
    // afford the next tank gets no close control. Both the Buy button and the locked row are built
    // either way.
    const bool isOffer = UserState::Instance->UserTanksState.CanAffordNextTank();
    auto [overlay, body] = theme::Dialog<BuyTankOverlay>(parent, "", {.closable = !isOffer});
    overlay.HideWhatsBelow = true;
    // The dialog is given an empty title, and the reference to it is kept so that the text can be
    // set later.
    overlay.BuyTitle = theme::TitleOf(body);

    overlay.BuyImage = theme::Picture(body, "", {1100, 760});
    overlay.BuyImage->cornerRadius = 44;
    overlay.BuySubtitle = theme::Paragraph(body, "");
    overlay.PriceText = theme::Label(body, "", theme::SoftText(56));
    overlay.CanBuyState =
        theme::PrimaryButton(body, "Buy", Tr("Explore")).OnClick(overlay, &BuyTankOverlay::OnBuy).Object();

    SceneObject& locked = theme::Row(body, 240, 24);
    theme::Well(locked);
    theme::Icon(locked, "icons/lock", 150);
    overlay.MissingHappiness = theme::TextBox(locked, "", theme::Wrapped(theme::InkText(52)), {840, 220});
    overlay.CantBuyState = locked;

    AddTankReveal(overlay, body);
    return overlay;
}

}  // namespace quenzel
