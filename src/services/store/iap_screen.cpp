/*
 * Runs the store screen from waking to closing. `Awake` shows either the offers or the closed
 * notice, and only the first path gives the delegate its host, without which `TryBuyIap` refuses.
 * A tap goes from a button through the delegate to `OnTryBuy`, and a success comes back to
 * `OnIapSuccess`, which closes the store or celebrates. A shortfall comes in through `UXState` and
 * is used up on reading. The setting for adverts is saved on waking and put back by `Close`.
 */
#include "services/store/iap_screen.h"

#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "engine/ui/button.h"
#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/offers/daily_offer_shop_cell.h"
#include "services/offers/ui_limited_time_cell.h"
#include "services/store/orv_iap_button.h"
#include "services/videos/video_offer.h"
#include "state/design/design_information.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/payouts.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/overlays/ftue_overlay.h"
#include "ui/root/ui_manager.h"
#include "ui/theme/palette.h"

namespace quenzel {

void IAPScreen::Awake() {
    smooth.emplace("Shop");
    overlayBelow = UIManager::Instance->OverlayManager->ActiveOverlay;
    // This must be read before `OpenForBusiness` turns the setting off, or `Close` would put back
    // false.
    oldCurrentUISupportsAds = OrvAdsManager::Instance->CurrentUISupportsAds();

    const bool isReady = Platform::Get().store.IsInitialized();
    offersScrollView->SetActive(isReady);
    uninitializedView->SetActive(!isReady);
    isReady ? OpenForBusiness() : OrvAnalyticsManager::Instance->TrackIapUninitialized();
    UpdateDailyOffer();
}

void IAPScreen::OpenForBusiness() {
    iapDelegate->parent = *this;
    ShowShortfall();
    UserState::Instance->GetValueAndBindAdFree({*this, &IAPScreen::HideAdFreeButtons});
    OrvAdsManager::Instance->SetCurrentUISupportsAds(false);
    RestoreButton->SetActive(false);
    AddOfferCells();
}

void IAPScreen::LateUpdate() {
    if (Object().IsBeingDestroyed()) return;
    // A window lets the banner back when an overlay closes, though the store may still be open beneath that.
    OrvAdsManager& ads = *OrvAdsManager::Instance;
    if (offersScrollView->IsActive() && ads.CurrentUISupportsAds()) ads.SetCurrentUISupportsAds(false);

    const Ref<FTUEOverlay>& overlay = UIManager::Instance->OverlayManager->ActiveOverlay;
    // The overlay that was there at the opening does not count as cover. Only a different one
    // lowers the canvas to just under the overlay layer.
    const bool isCovered = overlay && overlay != overlayBelow;
    Object().Get<Canvas>().order = isCovered ? theme::Layer::Overlay - 1 : theme::Layer::Store;
    // Dead entries are dropped here and not in `OnIapSuccess`, which destroys cells while it walks
    // the map and would break its loop by erasing.
    std::erase_if(activeOfferCells,
                  [](const auto& entry) { return !entry.second || entry.second->IsBeingDestroyed(); });
}

void IAPScreen::ShowShortfall() {
    UXState& ux = *UXState::Instance;
    // Reading resets both values, so the next opening does not repeat this shortfall. An amount of
    // 0 hides both notices and skips the sound.
    const int amount = std::exchange(ux.NeedMoreAmount, 0);
    const CurrencyType currency = std::exchange(ux.NeedMoreCurrencyType, CurrencyType::Coin);
    NeedMoreCoinsTextContainer->SetActive(amount > 0);
    notEnoughView->SetActive(amount > 0);
    if (amount <= 0) return;

    PlaySound("Reject");
    const std::string name = UserCurrency::HumanPluralString(currency);
    NeedMoreCoinsText->text = Tr("NeedMore", amount, name);
    notEnoughText->text = Tr("NeedMorePopup", amount, name);
    notEnoughTitleText->text = Tr("NeedMorePopupTitle", amount, name);
}

// This can only hide. A button that is already inactive stays so, even when called with false.
void IAPScreen::HideAdFreeButtons(bool isAdFree) {
    for (const auto& button : AdFreeButtons) button->SetActive(button->IsActive() && !isAdFree);
}

void IAPScreen::AddOfferCells() {
    for (const LimitedTimeOfferProgress& progress :
         UserState::Instance->LimitedTimeOfferManager->GetAllActiveOffers()) {
        if (progress.offer->iapCell.empty()) continue;
        UILimitedTimeCell& cell = BuildLimitedTimeCell(*scrollContent);
        cell.Init(progress, *iapDelegate);
        // Each cell goes behind those before it, and the plate below goes behind them all. Offers
        // A and B thus give the order plate, B, A, then the rest of the list.
        cell.Object().SendToBack();
        activeOfferCells[progress.offer] = cell.Object();
    }
    NeedMoreCoinsTextContainer->SendToBack();
}

void IAPScreen::UpdateDailyOffer() {
    // The old cell goes first, so a repeated call replaces it and never adds a second one.
    if (ActiveDailyOffer) std::exchange(ActiveDailyOffer, nullptr)->Destroy();
    const DailyOffer* offer = DesignInformation::Instance->GetActiveDailyOffer();
    DailyOfferPlaceholder->SetActive(offer != nullptr);
    if (!offer) return;
    DailyOfferShopCell& cell = BuildDailyOfferShopCell(*DailyOfferPlaceholder, offer->ShopCell);
    cell.Init(*offer, *iapDelegate);
    ActiveDailyOffer = cell.Object();
}

void IAPScreen::ForceAdFreeBuy() {
    removeAdsButton->Click();
}

bool IAPScreen::OnTryBuy(const OrvIAPButton& button) {
    ShowStoreSpinner(*this, Spinner, Tr("IapWaiting"));
    didInteract = true;
    const Product* product = button.GetProduct();
    // This is decided anew at each attempt. A product with a fish closes the store on success,
    // while any other, or one that the catalogue lacks, leaves it open.
    CloseOnSuccess = product && FishOf(*product);
    return true;
}

void IAPScreen::OnIapSuccess() {
    for (const auto& [offer, cell] : activeOfferCells) {
        const auto status = UserState::Instance->LimitedTimeOfferManager->StatusForOffer(offer->offerId);
        if (cell && status != LimitedTimeOffer::Status::Active) cell->Destroy();
    }
    CloseOnSuccess ? Close() : celebrate();
}

// The guard makes a second call harmless once destruction has begun. The callback runs before the
// video offer, so an overlay that it opens keeps `OfferVideo` from showing another.
void IAPScreen::Close() {
    if (Object().IsBeingDestroyed()) return;
    smooth.reset();
    OrvAdsManager::Instance->SetCurrentUISupportsAds(oldCurrentUISupportsAds);
    PlaySound("IAPClose");
    Object().Destroy();
    CloseCallback();
    if (!didInteract) OfferVideo();
}

void IAPScreen::OfferVideo() const {
    constexpr std::string_view Placement = OrvAdsManager::IapAdPlacementName;
    UIManager& ui = *UIManager::Instance;
    // Availability is checked before `PrepareVideoOffer`, so nothing is prepared for an advert
    // that cannot be played.
    if (ui.IsShowingOverlay() || !OrvAdsManager::Instance->IsRewardAdAvailable(Placement)) return;
    if (PrepareVideoOffer(Placement, CurrencyType::Buck)) ui.ShowOverlay(OverlayType::IapOfferOverlay);
}

void IAPScreen::TryRestore() {
    // Either outcome of the restore clears this flag. If the store never answers, the next
    // purchase clears it in `OrvIAPButton::DoPurchase`.
    UXState::Instance->IsUserRestoringPurchase = true;
    ShowStoreSpinner(*this, Spinner);
    OrvAnalyticsManager::Instance->TrackTryRestoreIap();
    Platform::Get().store.RestorePurchases(
        {*this, [this](bool worked) { worked ? OnRestoreSuccess() : OnRestoreFailure(); }});
}

void IAPScreen::OnRestoreSuccess() {
    UXState::Instance->IsUserRestoringPurchase = false;
    OrvAnalyticsManager::Instance->TrackIapRestoreSuccess();
    CloseSpinner();
}

void IAPScreen::OnRestoreFailure() {
    UXState::Instance->IsUserRestoringPurchase = false;
    OrvAnalyticsManager::Instance->TrackIapRestoreFailure();
    CloseSpinner();
    // A failed restore shares the panels of a failed purchase: the offline notice, or else the
    // first failure prompt.
    iapDelegate->OnIapFailed();
}

void IAPScreen::CloseSpinner() {
    // The field is emptied before the object is destroyed, so a call without a spinner does
    // nothing.
    if (Spinner) std::exchange(Spinner, nullptr)->Destroy();
}

void IAPScreen::CloseNotEnough() {
    PlaySound("Click");
    notEnoughView->SetActive(false);
}

void IAPScreen::AddMoney() {
    constexpr int Amount = 10;
    UserState::Instance->AddCurrency(Amount, CurrencyType::Coin);
    UserState::Instance->SaveState();
}

IAPScreen& OpenStore(SceneObject& parent, OrvPopupId popup) {
    IAPScreen& store = BuildIAPScreen(parent);
    // It is early enough to set this after the build, since waking does not use it and only
    // `Close` runs it.
    store.CloseCallback = [] { PlaySound("Click"); };
    OrvAnalyticsManager::Instance->TrackPopupViewed(WindowType::MainMenuScene, popup);
    return store;
}

IAPScreen& OpenStoreForShortfall(SceneObject& parent, int amount, CurrencyType currency, OrvPopupId popup) {
    // Both values must be in place before `OpenStore`, because building the store wakes it and
    // `ShowShortfall` reads them then. An amount of 30 brings up both notices, and 0 opens the
    // plain store.
    UXState::Instance->NeedMoreAmount = amount;
    UXState::Instance->NeedMoreCurrencyType = currency;
    return OpenStore(parent, popup);
}

}  // namespace quenzel
