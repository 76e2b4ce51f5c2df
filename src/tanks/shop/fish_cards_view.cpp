/*
 * Lays out the two fish cards on themed dialogs. AddPortrait builds the part they share and sets
 * the references that FishCard::ShowSpecies writes through, so it has to run before the overlay
 * starts.
 */
#include "tanks/shop/fish_cards.h"
#include "ui/theme/theme.h"

namespace quenzel {
namespace {

/// Gives the picture behind the fish.
Image& AddPortrait(FishCard& card, SceneObject& body) {
    auto [backdrop, glow, picture] = theme::Showcase(body, 640);
    card.FishGlow = glow;
    card.FishImage = picture;
    card.FishName = theme::Heading(body, "", theme::InkText(88));
    // This text and the two below need a "{0}", since FishFacts::Fill puts the fact into the text
    // already there. The name is assigned whole and can start empty.
    card.PrimaryTypeText = theme::Heading(body, Tr("FishKind"), theme::SoftText(52));
    card.SpecialText =
        theme::Heading(body, Tr("FishSpecial"), theme::InkText(60, theme::ColorsOf(theme::Role::Reward).lip));
    card.SpecialDescription = theme::Paragraph(body, "{0}");
    body.Get<Stack>().style.spacing = 28;
    return backdrop;
}

}  // namespace

FishTypeDetailOverlay& BuildFishTypeDetailOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<FishTypeDetailOverlay>(parent, Tr("PrizeFish"));
    // Only this card keeps the backdrop, because its Start replaces the picture with the species'
    // own background.
    overlay.FishBackground = AddPortrait(overlay, body);
    overlay.FishNames = {theme::Paragraph(body, Tr("WinThisFish"))};
    theme::PrimaryButton(body, "Okay", Tr("Okay")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    return overlay;
}

FishIAPBoughtOverlay& BuildFishIAPBoughtOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<FishIAPBoughtOverlay>(parent, Tr("NewFish"),
                                                               {.closable = false, .titleRole = theme::Role::Reward});
    AddPortrait(overlay, body);
    theme::PrimaryButton(body, "Okay", Tr("Wonderful")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    // Adds to the clip of the existing "Intro" state, so the fanfare and confetti start together
    // with the card's entrance.
    overlay.Animator->State("Intro")
        .clip.Sound(0, "Fanfare")
        .Event(0, {theme::Confetti(overlay.Object()), &ParticleSystem::Play});
    return overlay;
}

}  // namespace quenzel
