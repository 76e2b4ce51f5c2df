#pragma once

#include "services/store/orv_iap_button.h"
#include "state/offers/limited_time_offer_manager.h"

namespace quenzel {

class LimitedTimeFormatter;
class RewardRow;

/// The store's cell for a running offer.
class UILimitedTimeCell : public Component {
public:
    void Init(const LimitedTimeOfferProgress& progress, OverlayIapDelegate& iapDelegate);
    void OnExpire(Text&);

    LimitedTimeOfferProgress offer;
    Ref<OrvIAPButton> button;
    /// These may be absent.
    Ref<LimitedTimeFormatter> timeFormatter;
    Ref<RewardRow> cellParent;
};

UILimitedTimeCell& BuildLimitedTimeCell(SceneObject& parent);

}  // namespace quenzel
