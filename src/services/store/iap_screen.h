#pragma once

#include <map>
#include <optional>
#include <vector>

#include "services/analytics/tracking_names.h"
#include "services/store/overlay_iap_delegate.h"
#include "state/player/currency_type.h"
#include "ui/root/frame_rate.h"

namespace quenzel {

class Button;
class FTUEOverlay;
struct LimitedTimeOffer;

/// The store. It covers the screen above whatever opened it, and goes with that. An overlay that is shown later covers
/// the store in turn.
class IAPScreen : public Component, public IIapScreenInterface {
public:
    void Awake() override;
    void LateUpdate() override;

    void Close();
    /// Buys ad removal as if its button had been tapped. Nothing starts unless the store was ready when this opened.
    void ForceAdFreeBuy();

    bool OnTryBuy(const OrvIAPButton& button) override;
    void OnIapSuccess() override;

    void TryRestore();
    void OnRestoreSuccess();
    void OnRestoreFailure();

    void UpdateDailyOffer();
    void CloseNotEnough();
    void CloseError() { TutorialError->SetActive(false); }
    /// For debugging.
    void AddMoney();

    /// Set by the opener. It runs on `Close`, and not when the store goes with its opener.
    Action CloseCallback;

    Ref<OverlayIapDelegate> iapDelegate;
    Ref<SceneObject> offersScrollView, uninitializedView, scrollContent;
    Ref<SceneObject> NeedMoreCoinsTextContainer, notEnoughView;
    Ref<Text> NeedMoreCoinsText, notEnoughText, notEnoughTitleText;
    /// What only a player who still sees adverts is shown.
    std::vector<Ref<SceneObject>> AdFreeButtons;
    Ref<Button> removeAdsButton;
    Ref<SceneObject> RestoreButton, DailyOfferPlaceholder, TutorialError;
    /// Told of each purchase that leaves the store open.
    Action celebrate;

    Ref<SceneObject> Spinner, ActiveDailyOffer;
    std::map<const LimitedTimeOffer*, Ref<SceneObject>> activeOfferCells;

private:
    void OpenForBusiness();
    void ShowShortfall();
    void HideAdFreeButtons(bool isAdFree);
    void AddOfferCells();
    void CloseSpinner();
    void OfferVideo() const;

    std::optional<HoldFrameRate> smooth;
    /// The overlay that was on screen when the store opened.
    Ref<FTUEOverlay> overlayBelow;
    bool oldCurrentUISupportsAds = false;
    /// Whether a purchase has been attempted here.
    bool didInteract = false;
    bool CloseOnSuccess = false;
};

/// Opens the store over `parent`, a window or an overlay. It wakes at once, so put any shortfall into `UXState` first.
IAPScreen& BuildIAPScreen(SceneObject& parent);

/// Opens the store with a click on closing, and reports it to the main menu's account as `popup`.
IAPScreen& OpenStore(SceneObject& parent, OrvPopupId popup);
/// The same, telling the player what they lack.
IAPScreen& OpenStoreForShortfall(SceneObject& parent, int amount, CurrencyType currency, OrvPopupId popup);

}  // namespace quenzel
