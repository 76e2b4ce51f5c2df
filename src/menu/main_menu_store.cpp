/*
 * Opens the store from the menu, and looks after the ad-free button and the offers that wait for
 * the store to be ready. The store screen is built on the menu's own object, so OpenStore itself
 * calls the menu's OnShowOverlay and hooks OnCloseOverlay to the closing.
 */
#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/panels/offer_buttons.h"
#include "menu/panels/stamina_widget.h"
#include "menu/shorthands.h"
#include "platform/platform.h"
#include "services/store/iap_screen.h"
#include "state/offers/limited_time_offer_manager.h"

namespace quenzel {

IAPScreen& MainMenu::OpenStore() {
    IAPScreen& screen = BuildIAPScreen(Object());
    screen.CloseCallback = {*this, [this] { OnCloseOverlay(nullptr); }};
    OnShowOverlay(nullptr);
    return screen;
}

void MainMenu::OnCurrencyButton() {
    if (!TakesTaps()) return;
    DelayPulse();
    PlaySound("IAPOpen");
    TrackMenuTap(OrvButtonId::IAPButton);
    TrackMenuPopup(OrvPopupId::ShopScreen);
    OpenStore();
}

Routine MainMenu::WaitForIapInit() {
    while (!Platform::Get().store.IsInitialized()) co_await Seconds(1);
    User().LimitedTimeOfferManager->UpdateOffers();
}

void MainMenu::BindAdFreeButton() {
    // Hidden first, since the button appears only if the bound callback reports that the player is
    // not ad-free.
    AdFreeButton->SetActive(false);
    if (!User().HasSeenInterstitialAd || User().IsAdFreeButtonTimedOut()) return;
    User().GetValueAndBindAdFree({*this, [this](bool isAdFree) { AdFreeButton->SetActive(!isAdFree); }});
}

void MainMenu::OnAdFreeTapped() {
    UI().ShowOverlay(OverlayType::AdFreeInfoOverlay);
    // Only the first tap is stamped; later taps leave the time as it was.
    if (User().TappedAdFreeButtonTimestamp > 0) return;
    User().TappedAdFreeButtonTimestamp = ZotTime::CurrentClientTime();
    User().SaveState();
}

void MainMenu::DoShowAdFree() {
    TrackMenuTap(OrvButtonId::DisableAdsButton);
    TrackMenuPopup(OrvPopupId::ShopScreen);
    Run(BuyNextFrame(OpenStore()));
}

Routine MainMenu::BuyNextFrame(Ref<IAPScreen> screen) {
    co_await EndOfFrame();
    // The screen may be gone by the end of the frame, so the reference is tested first.
    if (screen) screen->ForceAdFreeBuy();
}

void MainMenu::StaminaChanged(int value) {
    stamina->StaminaChanged(value);
}

void MainMenu::UpdateLimitedTimeButtons() {
    offers->UpdateLimitedTimeButtons();
}

}  // namespace quenzel
