#include "menu/menu_parts.h"
#include "menu/overlays/guides.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

using namespace menu_parts;

/// The turtle and what it has to say, on a card whose middle is `height` above the bottom of the screen.
SceneObject& AddSpeech(SceneObject& body, std::string text, float height) {
    SceneObject& card =
        AddColumn(body, "Speech", {.spacing = 40, .padding = {70, 150, 70, 64}, .stretches = true, .fitsLength = true});
    theme::Panel(card.SetWidth(1100).At(Anchor::Bottom, {0, height}), 64);
    theme::Bob(IgnoreLayout(theme::Icon(card, "portraits/turtle", 300).Object()).At(Anchor::Top, {0, 40}), 8);
    theme::Paragraph(card, std::move(text), theme::BodyText(62));
    return card;
}

/// Dims the menu but for a copy of one of its buttons, which a hand points at and which closes the overlay.
FTUEOverlay& BuildPointer(SceneObject& parent, std::string text, Place place,
                          const std::function<Button&(SceneObject&)>& addButton, float handAngle = 158) {
    auto [overlay, body] = theme::Sheet(parent, 0.45f);
    // The copy must not travel while the overlay pops in, so it stands apart from the body.
    SceneObject& spot = Spot(theme::SafeArea(overlay.Object()), place);
    AddSpeech(body, std::move(text), 960);
    theme::Radiance(spot, 620, White);
    addButton(spot).OnClick(overlay, &FTUEOverlay::Close);
    // It comes from above, since the buttons lie along the bottom edge, and leans the way that keeps it off
    // whatever stands above the button.
    theme::PointingHand(spot).At(Anchor::Center, {0, 70}).angle = handAngle;
    return overlay;
}

FTUEOverlay& BuildShopPointer(SceneObject& parent, std::string text) {
    return BuildPointer(parent, std::move(text), FishShopPlace,
                        [](SceneObject& spot) -> Button& { return FishShopButton(spot, "Continue"); });
}

}  // namespace

FTUEOverlay& BuildGameIntroOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Sheet(parent, 0.15f);
    overlay.HideWhatsBelow = true;
    theme::Label(body, Tr("GameIntroTitle"), theme::WaterText(108)).Object().At(Anchor::Top, {0, -520});
    theme::PrimaryButton(AddSpeech(body, Tr("GameIntro"), 760), "Continue", Tr("GameIntroGo"))
        .OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    return overlay;
}

FTUEOverlay& BuildBuyFirstFishOverlay(SceneObject& parent) {
    return BuildShopPointer(parent, Tr("BuyFirstFish"));
}

FTUEOverlay& BuildBuySecondFishOverlay(SceneObject& parent) {
    return BuildShopPointer(parent, Tr("BuySecondFish"));
}

FTUEOverlay& BuildPlayNextLevelOverlay(SceneObject& parent) {
    return BuildPointer(parent, Tr("PlayNextLevel"), PlayPlace, [](SceneObject& spot) -> Button& {
        return PlayButton(spot, "Continue", Tr("Level", UserState::Instance->CurrentLevelNumber()));
    });
}

FTUEOverlay& BuildPlayDailyPuzzleOverlay(SceneObject& parent) {
    return BuildPointer(
        parent, Tr("PlayDailyPuzzle"), DailyPuzzlePlace,
        [](SceneObject& spot) -> Button& { return CalendarButton(spot, "Continue", false); }, 228);
}

FTUEOverlay& BuildQuestIntroOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Sheet(parent, 0.2f);
    theme::PointingHand(Spot(body, QuestsPlace)).At(Anchor::Center, {200, -250});
    theme::PrimaryButton(AddSpeech(body, Tr("QuestIntro"), 900), "Continue", Tr("GotIt"))
        .OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    return overlay;
}

FTUEOverlay& BuildDailyCatchRewardOverlay(SceneObject& parent) {
    auto [overlay, body] =
        theme::Dialog(parent, Tr("DailyGifts"), {.closable = false, .titleRole = theme::Role::Reward});
    theme::Paragraph(body, Tr("DailyHintsInfo"));
    SceneObject& hints = theme::Row(body, 340, 80);
    theme::WaterWell(hints, 44);
    float delay = 0.1f;
    for (const CurrencyType hint : {CurrencyType::BasicHint, CurrencyType::BullseyeHint, CurrencyType::RocketHint}) {
        SceneObject& icon =
            theme::PopsIn(theme::Icon(hints, theme::CurrencyPicture(hint), 220).Object(), delay += 0.12f);
        theme::Tag(icon, Tr("Free")).object.At(Anchor::Bottom);
    }
    SceneObject& fishing = theme::Row(body, 200);
    theme::Well(fishing);
    theme::Bob(theme::Icon(fishing, "icons/mystery_fish", 160).Object(), 6);
    theme::TextBox(fishing, Tr("DailyCatchInfo"), theme::BodyText(52), {820, 180});
    theme::PrimaryButton(body, "Collect", Tr("Collect")).OnClick(overlay, &FTUEOverlay::PlayCloseAnim);
    return overlay;
}

}  // namespace quenzel
