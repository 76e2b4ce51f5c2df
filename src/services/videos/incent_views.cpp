/*
 * Builds the two screens around a rewarded video: the offer and its result. Both take title,
 * picture, color and amounts from `PrizeOnOffer`, which reads `UXState`, so the player sees the
 * same prize before and after. The offer must therefore stay in `UXState` until the result screen
 * is built; `IncentVideoResultScreen::Close` clears it later.
 */
#include "services/ads/orv_ads_manager.h"
#include "services/store/store_parts.h"
#include "services/videos/incent_ad_overlay.h"
#include "services/videos/incent_video_result_screen.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// How the reward of the video on offer is shown.
struct Prize {
    // A key and not yet a text: both builders pass it through `Tr`.
    const char* titleKey;
    std::string picture;
    theme::Role role;
    /// All that the video pays, in icons and numbers.
    std::string amounts;
};

Prize PrizeOnOffer() {
    using enum CurrencyType;
    const UXState& ux = *UXState::Instance;
    const std::string extra = theme::Price(Buck, IncentAdOverlay::ExtraBucks);
    // Puts the placement's own reward and the extra bucks side by side. A stamina bonus of 3 reads
    // as 3 stamina, a plus sign and 15 bucks.
    const auto with = [&extra](CurrencyType kind, int amount) { return theme::Price(kind, amount) + "  +  " + extra; };

    if (ux.IncentOfferName == OrvAdsManager::WildOfferPlacementName) {
        return {"FreeRocket", "icons/rocket", theme::Role::Select, with(RocketHint, 1)};
    }
    if (ux.IncentOfferName == OrvAdsManager::EnergyAdPlacementName) {
        return {"FreeEnergy", "store/energy", theme::Role::Reward, with(Stamina, ux.bonusFromVideoOffer)};
    }
    if (ux.IncentOfferName == OrvAdsManager::IapAdPlacementName) {
        // Here both parts are bucks, so they are shown as one sum: a bonus of 5 gives 20.
        const int total = SaturatingAdd(ux.bonusFromVideoOffer, IncentAdOverlay::ExtraBucks);
        return {"FreeGems", "store/video_gems", theme::Role::Premium, theme::Price(Buck, total)};
    }
    // Whatever placement isn't named above ends up here, and so does an empty name.
    return {"BonusChance", "store/video_gems", theme::Role::Premium, with(Buck, ux.bonusFromVideoOffer)};
}

void AddAmounts(SceneObject& body, const Prize& prize) {
    SceneObject& well = body.AddChild("Amounts").SetHeight(160);
    theme::Well(well);
    theme::Heading(well, prize.amounts, theme::InkText(92));
}

}  // namespace

IncentAdOverlay& BuildIncentAdOverlay(SceneObject& parent) {
    const Prize prize = PrizeOnOffer();
    // The dialog can't be closed by itself, so that the answer goes through `WatchVideo` or
    // `DeclineVideo` below.
    auto [overlay, body] =
        theme::Dialog<IncentAdOverlay>(parent, Tr(prize.titleKey), {.closable = false, .titleRole = prize.role});
    overlay.title = theme::TitleOf(body);
    theme::Showcase(body, 520, prize.picture);
    // This text stays for the wild offer; for the other placements `IncentAdOverlay::Show`
    // replaces it.
    overlay.messageText = theme::Paragraph(body, Tr("FreeRocketDesc"));
    AddAmounts(body, prize);
    theme::PrimaryButton(body, "Watch", Tr("WatchVideo")).OnClick(overlay, &IncentAdOverlay::WatchVideo);
    theme::LinkButton(body, "Close", Tr("OfferNoThanks")).OnClick(overlay, &IncentAdOverlay::DeclineVideo);
    return overlay;
}

IncentVideoResultScreen& BuildIncentVideoResultScreen(SceneObject& parent) {
    SceneObject& root = AddCanvas(parent, "VideoResult", theme::Layer::Store);
    auto& screen = root.Add<IncentVideoResultScreen>();
    const Action close{screen, &IncentVideoResultScreen::Close};
    screen.errorState = AddNotice(root, {Tr("VideoErrorTitle"), "store/offline", Tr("VideoError")}, close).panel;

    const Prize prize = PrizeOnOffer();
    // Unlike the error notice, this one gets no close action, as its button has to come below the
    // amounts added next.
    const NoticeParts success = AddNotice(root, {Tr(prize.titleKey), prize.picture, Tr("VideoThanks"), prize.role});
    AddAmounts(success.body, prize);
    theme::PrimaryButton(success.body, "Close", Tr("Collect")).OnClick(close);
    success.panel.Add<Animator>().AddState("Cheer", Clip(0.1f).Sound(0, "ShowReward"));
    screen.successState = success.panel;
    screen.title = success.title;

    SceneObject& balances = theme::SafeArea(root);
    // Returns the whole counter, which `Init` hides and `FlyIn` shows, and its icon, where the
    // flying icons land. Both counters are pinned to the same spot, which works because `FlyIn`
    // shows just the one for the reward's currency.
    const auto addBalance = [&balances](std::string name, CurrencyType currency) {
        const theme::Counter counter = theme::CurrencyCounter(balances, std::move(name), currency);
        theme::Panel(counter.object.Pin(Anchor::Top, {0, -300}), theme::TouchSize / 2);
        Text& number = counter.amount.Object().Get<Text>();
        number.style = theme::InkText();
        number.color = theme::Ink;
        counter.amount.animatedSpeed = 0.1f;
        return std::pair<Ref<SceneObject>, Ref<SceneObject>>(counter.object, counter.icon.Object());
    };
    std::tie(screen.gemGroup, screen.userCoins) = addBalance("Gems", CurrencyType::Buck);
    std::tie(screen.staminaGroup, screen.userStamina) = addBalance("Energy", CurrencyType::Stamina);
    return screen;
}

}  // namespace quenzel
