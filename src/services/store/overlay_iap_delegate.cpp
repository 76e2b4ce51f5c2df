/*
 * Carries a purchase from the tap to its outcome on behalf of a host. `TryBuyIap` asks the host,
 * reports the attempt and registers this delegate in `UserState`, whose callbacks later lead to
 * `OnIapSuccess` or `OnIapFailed`. Success is passed to the host, while failure opens a panel
 * here. The other methods move between those panels and report what the player chose.
 */
#include "services/store/overlay_iap_delegate.h"

#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/resources/localisation.h"
#include "platform/platform.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/orv_iap_button.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

void SetShown(const Ref<SceneObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void Dismiss(const Ref<SceneObject>& panel) {
    PlaySound("Click");
    SetShown(panel, false);
}

}  // namespace

bool OverlayIapDelegate::TryBuyIap(const OrvIAPButton& button) {
    PlaySound("Click");
    // The host is asked before anything is reported or registered, so a refusal leaves the earlier
    // handlers as they were.
    if (!parent || !parent->OnTryBuy(button)) return false;

    OrvAnalyticsManager& analytics = *OrvAnalyticsManager::Instance;
    const Product* product = button.GetProduct();
    // A product that the catalogue lacks is still reported, by its id alone.
    product ? analytics.TrackTryBuyIap(*product) : analytics.TrackTryBuyIap(button.productId);

    // An attempt that the store never answered has left its handlers behind.
    UserState& user = *UserState::Instance;
    // Both lists are shared through `UserState`, so clearing them also removes what any other
    // delegate has added. Without this, one answer could run the handlers of two attempts.
    user.IAPFailureCallbacks.Clear();
    user.IAPSuccessCallbacks.Clear();
    user.IAPFailureCallbacks.Add({*this, &OverlayIapDelegate::OnIapFailed});
    user.IAPSuccessCallbacks.Add({*this, &OverlayIapDelegate::OnIapSuccess});
    return true;
}

void OverlayIapDelegate::OnIapSuccess() {
    if (parent) parent->OnIapSuccess();
}

void OverlayIapDelegate::OnIapFailed() {
    // Being offline gets its own panel and is not reported as a failure prompt.
    if (!Device::Get().internetReachable) {
        PlaySound("Click");
        return SetShown(IapFailedOffline, true);
    }
    OrvAnalyticsManager::Instance->TrackShowIAPFailurePrompt1();
    SetShown(IapFailedScreen1, true);
}

void OverlayIapDelegate::ShowIAPFailurePrompt2() {
    OrvAnalyticsManager::Instance->TrackShowIAPFailurePrompt2();
    SetShown(IapFailedScreen2, true);
    Dismiss(IapFailedScreen1);
}

void OverlayIapDelegate::CloseIAPFailurePrompt(int promptNumber) {
    OrvAnalyticsManager& analytics = *OrvAnalyticsManager::Instance;
    // Any number other than 1 counts as the second prompt.
    promptNumber == 1 ? analytics.TrackDeclineIAPFailurePrompt1() : analytics.TrackDeclineIAPFailurePrompt2();
    HideFailurePrompts();
}

void OverlayIapDelegate::SendIAPFeedback() {
    OrvAnalyticsManager::Instance->TrackSendIAPFeedback();
    Device::Get().OpenAddress("mailto://" + Platform::Get().settings.supportMail);
    HideFailurePrompts();
}

// Only one of the two goes through `Dismiss`, so the player hears a single click whichever prompt
// was open.
void OverlayIapDelegate::HideFailurePrompts() {
    Dismiss(IapFailedScreen1);
    SetShown(IapFailedScreen2, false);
}

void OverlayIapDelegate::CloseIAPFailureOffline() {
    Dismiss(IapFailedOffline);
}

void OverlayIapDelegate::ShowNotEnough(const std::string& currencyType) {
    if (notEnoughText) notEnoughText->text = Tr("BundleNotEnough", currencyType);
    SetShown(IapNotEnough, true);
}

void OverlayIapDelegate::CloseNotEnough() {
    Dismiss(IapNotEnough);
}

void OverlayIapDelegate::ShowCurrencyIapSuccess() {
    SetShown(CurrencyIapSuccess, true);
}

void OverlayIapDelegate::CloseCurrencyIapSuccess() {
    Dismiss(CurrencyIapSuccess);
}

}  // namespace quenzel
