/*
 * Fills a store cell with a running offer and removes the cell when its time is up.
 */
#include "services/offers/ui_limited_time_cell.h"

#include "services/store/overlay_iap_delegate.h"
#include "services/store/reward_row.h"
#include "state/player/user_state.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {

void UILimitedTimeCell::Init(const LimitedTimeOfferProgress& progress, OverlayIapDelegate& iapDelegate) {
    offer = progress;
    if (timeFormatter) timeFormatter->EndTime = offer.expiration;
    button->iapDelegate = iapDelegate;
    // The product is set before the payouts are added, because they are read back from the button.
    button->SetProduct(offer.offer->iapOfferId);
    if (cellParent) cellParent->AddPayouts(button->GetProduct());
}

void UILimitedTimeCell::OnExpire(Text&) {
    UserState::Instance->LimitedTimeOfferManager->TryExpireRunningOffers();
    Object().Destroy();
}

}  // namespace quenzel
