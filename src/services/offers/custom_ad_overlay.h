#pragma once

#include <vector>

#include "services/store/overlay_iap_delegate.h"
#include "state/design/design_records.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

class LimitedTimeFormatter;
class RewardRow;

/// One of the game's own adverts, the one in `UXState::activeAdProvider`. It is reported as clicked or else as closed.
class CustomAdOverlay : public FTUEOverlay {
public:
    enum class CustomAdAction { None = 0, OpenEvent = 2, OpenIapScreen = 3 };

    void MarkCTAClicked();
    /// Closes, and has the main menu carry out `ActionToDo`.
    void OnDoAction();
    void OnClose() override;

    CustomAdAction ActionToDo = CustomAdAction::None;

private:
    bool clickedCTA = false;
};

/// Advertises the running event.
class ActiveEventAdOverlay : public CustomAdOverlay {
public:
    void Start() override;

    /// They hold the patterns of `EventDaysLeftTexts`.
    Ref<Text> TimeLeftFormatText1, TimeLeftFormatText2;
    Ref<LimitedTimeFormatter> EventEndTime;
};

/// Sells the offer of the day, and closes at once when there is none.
class DailyOfferAdOverlay : public CustomAdOverlay, public IIapScreenInterface {
public:
    void Start() override;
    bool OnTryBuy(const OrvIAPButton&) override;
    void OnIapSuccess() override { Close(); }

    Ref<OrvIAPButton> button;
    Ref<OverlayIapDelegate> iapDelegate;
    /// Holds "{0}" where the product's coins go.
    Ref<Text> OptionalCoinsLabel;
};

/// Sells a bundle that costs one of the game's currencies.
class CurrencyIapAdOverlay : public CustomAdOverlay {
public:
    /// Logs a bundle that the design lacks, and closes.
    void Start() override;
    void BuyCurrencyIap();
    void IapSuccessDismiss() { Close(); }

    std::string CurrencyIapId;
    Ref<RewardRow> items;
    Ref<Text> priceText;
    Ref<SceneObject> IapSuccess;

private:
    const CurrencyBasedIAP* iap = nullptr;
    std::vector<Reward> ActualRewards;
};

}  // namespace quenzel
