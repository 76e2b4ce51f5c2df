/*
 * Fills the store's cells for the offer of the day. The shared Init gives the button its product,
 * and each variant then reads that product back from the button to show a fish, a row of rewards
 * or one quantity.
 */
#include "services/offers/daily_offer_shop_cell.h"

#include "base/text.h"
#include "engine/resources/localisation.h"
#include "services/store/overlay_iap_delegate.h"
#include "services/store/reward_row.h"
#include "state/design/design_information.h"
#include "state/player/payouts.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {
namespace {

// An unknown product gives an empty span, so the loops below simply do nothing. The span refers to
// the product's own list and copies nothing.
std::span<const Payout> PayoutsOf(const OrvIAPButton& button) {
    const Product* product = button.GetProduct();
    return product ? std::span(product->payouts) : std::span<const Payout>();
}

}  // namespace

// The variants call this first, because GetProduct depends on the SetProduct made here.
void DailyOfferShopCell::Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate) {
    buyButton->SetProduct(offer.IapId);
    buyButton->iapDelegate = iapDelegate;
    EndTime->EndTime = DesignInformation::Instance->GetActiveDailyOfferEndTime();
}

void DailyOfferShopCellFish::Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate) {
    DailyOfferShopCell::Init(offer, iapDelegate);
    const Product* product = buyButton->GetProduct();
    const FishConfig* fish = product ? FishOf(*product) : nullptr;
    // Without a fish, name and pictures are blanked, so nothing from the prefab remains.
    fishName->text = fish ? fish->Name : "";
    fishImage->picture = fish ? fish->GetImageForGachaCarousel() : "";
    if (fishImageBackground) fishImageBackground->picture = fish ? fish->MarketingBackgroundImage : "";
}

void DailyOfferShopCellMultipleItems::Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate) {
    DailyOfferShopCell::Init(offer, iapDelegate);
    for (const Payout& payout : PayoutsOf(*buyButton)) {
        const auto reward = RewardOf(payout);
        // Payouts that are no reward are skipped, and so is EarnedHappiness.
        if (reward && reward->type != Reward::Type::EarnedHappiness) rewards->AddReward(*reward, false);
    }
}

void DailyOfferShopCellOneItem::Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate) {
    DailyOfferShopCell::Init(offer, iapDelegate);
    for (const Payout& payout : PayoutsOf(*buyButton)) {
        if (const auto paid = CurrencyOf(payout))
            quantityField->text = FillIn(quantityField->text, WithThousands(paid->amount));
    }
}

}  // namespace quenzel
