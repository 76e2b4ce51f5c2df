/*
 * Runs the overlays that sell a limited-time offer, from showing to closing. Show takes the
 * offer's type out of UXState, and the handlers that refuse the offer record this before they call
 * Close. OnClose reads that record together with isLastChance to choose between starting new
 * offers, ending this one and leaving things as they are. The generic overlay first fills its
 * button, rewards and text from the offer's product.
 */
#include "services/offers/limited_time_overlay.h"

#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "platform/platform.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/orv_iap_button.h"
#include "services/store/reward_row.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {
namespace {

LimitedTimeOfferManager& Offers() {
    return *UserState::Instance->LimitedTimeOfferManager;
}

}  // namespace

void LimitedTimeOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    // Taking the type also resets it to Undefined, so a request is used once and a later Show does
    // not find a stale offer.
    OfferId = std::exchange(UXState::Instance->limitedTimeOfferType, LimitedTimeOffer::Type::Undefined);
    IapEnabledOverlay::Show(overlayManager, std::move(cb), cfg);

    const LimitedTimeOfferProgress* progress = Offers().GetActiveOffer(OfferId);
    if (!progress || !Platform::Get().store.IsInitialized()) return Close();
    if (countdownText) countdownText->EndTime = progress->expiration;
    OrvAnalyticsManager::Instance->TrackLimitedTimeOfferShown({OfferId, isLastChance});
}

void LimitedTimeOverlay::Update() {
    FTUEOverlay::Update();
    if (Offers().StatusForOffer(OfferId) == LimitedTimeOffer::Status::Bought) Close();
}

void LimitedTimeOverlay::OnDontBuy() {
    PlaySound("Click");
    OrvAnalyticsManager::Instance->TrackLimitedTimeOfferNoThanks({OfferId, isLastChance});
    // Where there is a confirmation panel, this press only opens it and didDecline stays false;
    // OnDecline is what settles the matter.
    if (DeclineConfirm) {
        DeclineConfirm->SetActive(true);
        return;
    }
    didDecline = true;
    Close();
}

void LimitedTimeOverlay::OnGoBack() {
    PlaySound("Click");
    OrvAnalyticsManager::Instance->TrackLimitedTimeMissOutGoBack({OfferId, isLastChance});
    DeclineConfirm->SetActive(false);
}

void LimitedTimeOverlay::OnDecline() {
    didDecline = true;
    PlaySound("Click");
    OrvAnalyticsManager::Instance->TrackLimitedTimeMissOutDecline({OfferId, isLastChance});
    Close();
}

void LimitedTimeOverlay::OnClose() {
    if (const CustomAdProvider* ad = UXState::Instance->activeAdProvider) {
        OrvAnalyticsManager& analytics = *OrvAnalyticsManager::Instance;
        didDecline ? analytics.TrackCustomAdClosed(ad) : analytics.TrackCustomAdClicked(ad);
    }
    FTUEOverlay::OnClose();

    if (!isLastChance) return Offers().TryStartNewOffers();
    if (!didDecline) return;
    // The refusal is recorded before the sweep for expired offers, and the buttons are refreshed
    // last so that they follow the result of both.
    Offers().DeclineLastChance(OfferId);
    Offers().TryExpireRunningOffers();
    UIManager::Instance->UpdateLimitedTimeButtons();
}

void GenericLimitedTimeOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    // The type is read here without being reset, because the base Show below still has to take it.
    if (const auto* progress = Offers().GetActiveOffer(UXState::Instance->limitedTimeOfferType)) {
        button->SetProduct(progress->offer->iapOfferId);
    }
    const Product* product = button->GetProduct();
    cellParent->AddPayouts(product);
    LimitedTimeOverlay::Show(overlayManager, std::move(cb), cfg);
    if (isLastChance && description && product) description->text = FillIn(description->text, product->title);
}

}  // namespace quenzel
