/*
 * Builds the dialogs that advertise offers. Two tables pair an overlay type with its colours and
 * its words or picture; one builder serves the limited-time rows and another the daily ones, while
 * the remaining adverts have builders of their own. The builders lay out showcase, texts and
 * button, and hand references to the overlay component, which does the work once shown. In the
 * offer dialogs the button and the overlay share one purchase delegate.
 */
#include "services/offers/custom_ad_overlay.h"
#include "services/offers/limited_time_overlay.h"
#include "services/offers/offer_overlays.h"
#include "services/store/store_parts.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"

namespace quenzel {
namespace {

using theme::Role;

constexpr float ShowcaseHeight = 600, RewardSize = 220;

// One row of the limited-time table. For example, the texts "GemOffer" make the builder look up
// "GemOfferTitle" and "GemOfferPitch", so a new row needs both keys in the translations.
struct OfferLook {
    OverlayType type;
    /// Its texts have the keys that add "Title" and "Pitch" to this.
    std::string_view texts;
    Role role;
};

constexpr OfferLook OfferLooks[] = {
    {OverlayType::StarterBundle, "StarterBundle", Role::Reward},
    {OverlayType::RemoveAdsSale, "RemoveAdsSale", Role::Navigate},
    {OverlayType::GemOffer, "GemOffer", Role::Premium},
    {OverlayType::GenericLimitedTimeOverlay, "SpecialOffer", Role::Reward},
    {OverlayType::GenericLimitedTimeLastChanceOverlay, "LastChance", Role::Select},
    {OverlayType::InitialOfferAdOverlay, "InitialOffer", Role::Go},
    {OverlayType::SecondOfferAdOverlay, "SecondOffer", Role::Premium},
};

// One row of the daily table. With the defaults, the picture comes from the product and its
// payouts are listed; tellsCoins replaces that list with a label.
struct DailyLook {
    OverlayType type;
    Role role;
    /// In place of the product's own, if not empty.
    std::string_view picture = {};
    bool tellsCoins = false;
};

constexpr DailyLook DailyLooks[] = {
    {OverlayType::DailyOfferInterstitialRainbowParrotfish, Role::Go},
    {OverlayType::DailyOfferInterstitialSharkPup, Role::Navigate},
    {OverlayType::DailyOfferInterstitialElectricBlueClownfish, Role::Navigate},
    {OverlayType::DailyOfferInterstitialLeafySeaDragon, Role::Go},
    {OverlayType::DailyOfferInterstitialStingRay, Role::Select},
    {OverlayType::DailyOfferInterstitialMegaHintPack, Role::Premium},
    {OverlayType::DailyOfferInterstitialPremiumFish3Pack, Role::Premium, "store/fish_trio"},
    {OverlayType::DailyOfferInterstitialCoins, Role::Reward, {}, true},
};

OrvIAPButton& AddOfferButton(SceneObject& body) {
    OrvIAPButton& button = AddBuyButton(body, "Buy", theme::LargeButton);
    theme::Pulse(button.priceText->Object());
    return button;
}

RewardRow& AddContents(SceneObject& body) {
    RewardRow& row = AddRewardRow(body, RewardSize);
    theme::Well(row.Object()).style.insets = {0, -20, 0, 4};
    return row;
}

LimitedTimeFormatter& AddTimeLeftOn(const theme::ShowcaseParts& showcase) {
    LimitedTimeFormatter& timeLeft = AddTimeLeft(showcase.backdrop.Object(), 84);
    // The parent is pinned, not the text itself, so what AddTimeLeft puts around the text moves
    // along with it.
    timeLeft.Object().Parent()->Pin(Anchor::TopRight, {-20, -20});
    return timeLeft;
}

// The returned panel is what OnDontBuy turns on and OnGoBack turns off; the overlay must keep it
// in DeclineConfirm.
SceneObject& AddDeclineConfirm(LimitedTimeOverlay& overlay) {
    const NoticeParts confirm =
        AddNotice(overlay.Object(), {Tr("MissOutTitle"), "icons/clock", Tr("MissOut"), Role::Select});
    SceneObject& row = theme::Row(confirm.body, theme::MediumButton.y, 44);
    theme::SecondaryButton(row, "Close", Tr("MissOutDecline")).OnClick(overlay, &LimitedTimeOverlay::OnDecline);
    theme::PrimaryButton(row, "GoBack", Tr("MissOutGoBack"), theme::MediumButton)
        .OnClick(overlay, &LimitedTimeOverlay::OnGoBack);
    return confirm.panel;
}

FTUEOverlay& BuildLimitedTimeOverlay(SceneObject& parent, const OfferLook& look) {
    const std::string texts(look.texts);
    // The dialog is built as not closable, so the link below is the way to refuse, and a refusal
    // passes through OnDontBuy.
    auto [overlay, body] = theme::Dialog<GenericLimitedTimeOverlay>(parent, Tr(texts + "Title"),
                                                                    {.closable = false, .titleRole = look.role});
    const theme::ShowcaseParts showcase = theme::Showcase(body, ShowcaseHeight);
    overlay.description = theme::Paragraph(body, Tr(texts + "Pitch"));
    overlay.cellParent = AddContents(body);
    overlay.button = AddOfferButton(body);
    ShowProductIn(showcase, *overlay.button);
    theme::LinkButton(body, "Close", Tr("OfferNoThanks")).OnClick(overlay, &LimitedTimeOverlay::OnDontBuy);

    // A last chance gets the confirmation panel and no countdown, the other types a countdown and
    // no panel. LimitedTimeOverlay therefore tests both references before use; without a panel,
    // OnDontBuy declines at once.
    overlay.isLastChance = look.type == OverlayType::GenericLimitedTimeLastChanceOverlay;
    if (overlay.isLastChance) {
        overlay.DeclineConfirm = AddDeclineConfirm(overlay);
    } else {
        overlay.countdownText = AddTimeLeftOn(showcase);
    }
    // The assignment runs from right to left: the overlay gets the new delegate first, then the
    // button gets the same one.
    overlay.button->iapDelegate = overlay.iapDelegate = BuildIapDelegate(overlay.Object());
    return overlay;
}

FTUEOverlay& BuildDailyOfferAdOverlay(SceneObject& parent, const DailyLook& look) {
    auto [overlay, body] = theme::Dialog<DailyOfferAdOverlay>(parent, Tr("DailyOfferTitle"), {.titleRole = look.role});
    const theme::ShowcaseParts showcase = theme::Showcase(body, ShowcaseHeight, std::string(look.picture));
    AddTimeLeftOn(showcase).EndTime = DesignInformation::Instance->GetActiveDailyOfferEndTime();
    // This text and the next start empty and are handed to the button below as the places for the
    // product's title and description.
    Text& title = theme::Heading(body, "");
    Text& description = theme::Paragraph(body, "");
    if (look.tellsCoins) overlay.OptionalCoinsLabel = theme::Heading(body, Tr("DailyOfferCoins"), theme::InkText(110));
    RewardRow& contents = AddContents(body);
    // Hidden until a product has added at least one reward, so an empty frame does not show. For
    // coins no listener is added and the row stays hidden.
    contents.Object().SetActive(false);

    OrvIAPButton& button = AddOfferButton(body);
    button.titleText = title;
    button.descriptionText = description;
    // A row's own picture, such as "store/fish_trio", is already in the showcase, and tying the
    // showcase to the button would let the product's picture take its place.
    if (look.picture.empty()) ShowProductIn(showcase, button);
    if (!look.tellsCoins) {
        // The capture refers to the row component, not to a local variable, so it stays usable
        // after this function has returned.
        button.onProductShown.Add({contents, [&contents](const Product& product) {
                                       contents.AddPayouts(&product);
                                       contents.Object().SetActive(!contents.Object().ChildList().empty());
                                   }});
    }
    overlay.button = button;
    button.iapDelegate = overlay.iapDelegate = BuildIapDelegate(overlay.Object());
    return overlay;
}

// Sets the action together with the button, because OnDoAction gets no argument that says what to
// do.
void AddCallToAction(CustomAdOverlay& overlay, SceneObject& body, std::string label,
                     CustomAdOverlay::CustomAdAction action) {
    overlay.ActionToDo = action;
    theme::PrimaryButton(body, "Go", std::move(label)).OnClick(overlay, &CustomAdOverlay::OnDoAction);
}

}  // namespace

FTUEOverlay& BuildTankTwoAdOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<CustomAdOverlay>(parent, Tr("TankTwoAdTitle"));
    theme::Showcase(body, ShowcaseHeight, "store/new_tank");
    theme::Paragraph(body, Tr("TankTwoAdPitch"));
    AddCallToAction(overlay, body, Tr("VisitStore"), CustomAdOverlay::CustomAdAction::OpenIapScreen);
    return overlay;
}

FTUEOverlay& BuildActiveEventAdOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<ActiveEventAdOverlay>(parent, Tr("EventAdTitle"), {.titleRole = Role::Select});
    overlay.EventEndTime = AddTimeLeftOn(theme::Showcase(body, ShowcaseHeight, "store/event_prize"));
    SceneObject& line = theme::Row(body, 130, 26);
    overlay.TimeLeftFormatText1 = theme::Label(line, Tr("EventAdOnly"), theme::InkText(84));
    overlay.TimeLeftFormatText2 = theme::Label(line, Tr("EventAdDaysLeft"), theme::InkText(84));
    AddCallToAction(overlay, body, Tr("Play"), CustomAdOverlay::CustomAdAction::OpenEvent);
    return overlay;
}

FTUEOverlay& BuildCurrencyIapAdOverlay(SceneObject& parent, std::string bundleId) {
    auto [overlay, body] =
        theme::Dialog<CurrencyIapAdOverlay>(parent, Tr("BundleAdTitle"), {.titleRole = Role::Premium});
    const CurrencyBasedIAP* bundle = DesignInformation::Instance->GetCurrencyIap(bundleId);
    // A bundle that is not found counts as not coins: the hint picture is shown and the price icon
    // is left as built.
    const bool isCoins = bundle && bundle->packageType == CurrencyBasedIAP::PackageType::Coin;
    theme::Showcase(body, ShowcaseHeight, isCoins ? "store/coin_chest" : "store/mega_hint_pack");
    // The id is moved only here, after the lookup above has used it.
    overlay.CurrencyIapId = std::move(bundleId);
    overlay.items = AddContents(body);

    auto [button, icon, price] = AddCurrencyButton(body, "Buy", theme::LargeButton);
    button.OnClick(overlay, &CurrencyIapAdOverlay::BuyCurrencyIap);
    if (bundle) icon.picture = theme::CurrencyPicture(bundle->costType);
    overlay.priceText = price;
    overlay.IapSuccess = AddBundleBought(overlay.Object(), {overlay, &CurrencyIapAdOverlay::IapSuccessDismiss});
    return overlay;
}

FTUEOverlays::OverlayConfig OfferTemplate(OverlayType type) {
    if (const auto* look = FindBy(std::span(OfferLooks), &OfferLook::type, type)) {
        return {type, [look](SceneObject & parent) -> auto& {return BuildLimitedTimeOverlay(parent, *look);
    }
};
}  // namespace quenzel
if (const auto* look = FindBy(std::span(DailyLooks), &DailyLook::type, type)) {
    return {type, [look](SceneObject & parent) -> auto& {return BuildDailyOfferAdOverlay(parent, *look);
}
}
;
}
throw std::logic_error(NameOf(type) + " is no offer's overlay");
}

}  // namespace quenzel
