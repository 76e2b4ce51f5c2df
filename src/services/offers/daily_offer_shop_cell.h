/*
 * Declares the store cells that sell the daily offer: a shared base and a subclass for each way of
 * showing the goods, as a fish, as a row of rewards or as a single amount. BuildDailyOfferShopCell
 * picks the subclass, connects its parts and returns it as the base, so the virtual Init that
 * takes the offer reaches the right one.
 */
#pragma once

#include "engine/ui/image.h"
#include "services/store/orv_iap_button.h"
#include "state/design/daily_offer.h"

namespace quenzel {

class LimitedTimeFormatter;
class RewardRow;

/// The store's cell for the offer of the day.
class DailyOfferShopCell : public Component {
public:
    virtual void Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate);

    Ref<OrvIAPButton> buyButton;
    Ref<LimitedTimeFormatter> EndTime;
};

class DailyOfferShopCellFish : public DailyOfferShopCell {
public:
    void Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate) override;

    Ref<Image> fishImage;
    /// May be absent.
    Ref<Image> fishImageBackground;
    Ref<Text> fishName;
};

class DailyOfferShopCellMultipleItems : public DailyOfferShopCell {
public:
    void Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate) override;

    Ref<RewardRow> rewards;
};

class DailyOfferShopCellOneItem : public DailyOfferShopCell {
public:
    void Init(const DailyOffer& offer, OverlayIapDelegate& iapDelegate) override;

    /// Holds "{0}" where the amount goes.
    Ref<Text> quantityField;
};

DailyOfferShopCell& BuildDailyOfferShopCell(SceneObject& parent, DailyOffer::Cell kind);

}  // namespace quenzel
