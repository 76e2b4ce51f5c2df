#pragma once

#include "services/store/iap_enabled_overlay.h"
#include "state/offers/limited_time_offer.h"

namespace quenzel {

class LimitedTimeFormatter;
class RewardRow;

/// Presents the running offer that `UXState` names: when it starts, when the player asks, or as its last chance.
class LimitedTimeOverlay : public IapEnabledOverlay {
public:
    /// Closes at once if the offer is not running or the store is not ready.
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    /// Only declining a last chance ends the offer.
    void OnClose() override;
    /// Closes if a purchase that was begun elsewhere buys the offer.
    void Update() override;

    void OnDontBuy();
    void OnGoBack();
    void OnDecline();

    LimitedTimeOffer::Type OfferId = LimitedTimeOffer::Type::Undefined;
    bool isLastChance = false;
    /// These may be absent.
    Ref<LimitedTimeFormatter> countdownText;
    Ref<SceneObject> DeclineConfirm;

private:
    bool didDecline = false;
};

/// Takes what it sells and shows from the offer's product.
class GenericLimitedTimeOverlay : public LimitedTimeOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;

    Ref<OrvIAPButton> button;
    Ref<RewardRow> cellParent;
    /// May be absent. A last chance's holds "{0}" where the product's title goes.
    Ref<Text> description;
};

}  // namespace quenzel
