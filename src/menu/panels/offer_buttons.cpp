/*
 * Keeps the offer buttons in step with the offers that are running. UpdateOffers updates the
 * manager first and the buttons second, and an expired countdown leads back to it. A tap looks its
 * offer up afresh before acting on it.
 */
#include "menu/panels/offer_buttons.h"

#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"
#include "platform/platform.h"
#include "state/offers/limited_time_offer_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {

void OfferButtons::UpdateOffers() {
    User().LimitedTimeOfferManager->UpdateOffers();
    UpdateLimitedTimeButtons();
}

void OfferButtons::UpdateLimitedTimeButtons() {
    for (const auto& [offerId, button, timeText] : limitedTimeButtons) {
        const LimitedTimeOfferProgress* running = User().LimitedTimeOfferManager->GetActiveOffer(offerId);
        button->SetActive(running != nullptr);
        // A hidden button keeps its old end time, which is replaced when its offer runs again.
        if (running) timeText->EndTime = running->expiration;
    }
}

void OfferButtons::OnLimitedTimeButtonTapped(const SceneObject& button) {
    menu->DelayPulse();
    const auto tapped =
        std::ranges::find_if(limitedTimeButtons, [&](const auto& entry) { return entry.button == &button; });
    if (tapped == limitedTimeButtons.end()) return;
    const LimitedTimeOfferProgress* running = User().LimitedTimeOfferManager->GetActiveOffer(tapped->offerId);
    // The offer may have ended since the buttons were last refreshed, so the tap then just brings
    // them up to date.
    if (!running) return UpdateLimitedTimeButtons();

    PlaySound("Click");
    const LimitedTimeOffer& offer = *running->offer;
    // The store is checked before the kind of offer, so even one with its own overlay gives this
    // message while the store is not ready.
    if (!Platform::Get().store.IsInitialized()) {
        ShowMenuMessage("Store not initialized",
                        "There was a problem initializing the store. Make sure you have an internet connection and try "
                        "again later for a chance at an exclusive offer!");
    } else if (offer.firstTimeOverlay != OverlayType::Unconfigured) {
        User().LimitedTimeOfferManager->ShowInTurn(offer.offerId, offer.firstTimeOverlay);
    } else if (!offer.iapCell.empty()) {
        menu->OnCurrencyButton();
    }
}

}  // namespace quenzel
