/*
 * Sells a full refill of stamina for bucks or passes the player on to a video. `Show` fixes the
 * price in `payAmount`, and `Buy` charges just that or opens the store for what is lacking.
 * `OnIncentTapped` hands the close callback to the overlay that comes next.
 */
#include "services/videos/refill_stamina_overlay.h"

#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/iap_screen.h"
#include "services/videos/video_offer.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {

void RefillStaminaOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    UserState& user = *UserState::Instance;
    const DesignInformation& design = *DesignInformation::Instance;
    // Stamina above the maximum counts as none missing, so the price can't turn negative.
    // Fractions are rounded up: a product of 4.5 costs 5.
    const int missing = std::max(SaturatingSubtract(design.MaxStamina, user.GetCurrency(CurrencyType::Stamina)), 0);
    payAmount = Saturate(std::ceil(static_cast<float>(design.StaminaCost) * static_cast<float>(missing)));
    // The label is both template and result, so filling it uses up its placeholder.
    PriceText->text = FillIn(PriceText->text, payAmount);
    time->EndTime = user.NextStaminaTime;
    time->Object().SetActive(user.NextStaminaTime != UserState::Never);
    AdButton->SetActive(OrvAdsManager::Instance->IsRewardAdAvailable(OrvAdsManager::EnergyAdPlacementName));
}

void RefillStaminaOverlay::Buy() {
    UserState& user = *UserState::Instance;
    // With a price of 8 and a balance of 5 the store opens for the missing 3. Nothing is charged
    // and this overlay stays open.
    if (const int shortfall = SaturatingSubtract(payAmount, user.GetCurrency(CurrencyType::Buck)); shortfall > 0) {
        OpenStoreForShortfall(Object(), shortfall, CurrencyType::Buck, OrvPopupId::NotEnoughGemsForStaminaRefill);
        return;
    }
    PlaySound("Click");
    user.AddCurrency(-payAmount, CurrencyType::Buck);
    user.RefillStamina(false);
    OrvAnalyticsManager::Instance->TrackStaminaRefilled(user, payAmount, CurrencyType::Buck);
    Close();
}

void RefillStaminaOverlay::OnCurrencyButton() {
    OpenStore(Object(), OrvPopupId::ShopScreen).CloseCallback = nullptr;
}

void RefillStaminaOverlay::OnIncentTapped() {
    UIManager& ui = *UIManager::Instance;
    // Taken out first, so that this overlay can no longer run it, whichever of the two overlays
    // below receives it.
    const Action closed = std::exchange(Callback, nullptr);
    if (PrepareVideoOffer(OrvAdsManager::EnergyAdPlacementName, CurrencyType::Stamina)) {
        return ui.ShowOverlay(OverlayType::IapOfferOverlay, closed);
    }
    ui.ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, Tr("VideoUnknownTitle"), Tr("VideoUnknown"),
                          closed);
}

}  // namespace quenzel
