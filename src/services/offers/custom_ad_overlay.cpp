/*
 * Runs the game's own adverts: the base class reports the click or the close and leads to the main
 * menu, and the subclasses fill in an event, a daily offer or a bundle. Start prepares what is
 * displayed, and the clickedCTA flag decides which report is made at the end.
 */
#include "services/offers/custom_ad_overlay.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/resources/localisation.h"
#include "services/ads/event_ad_texts.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/currency_iap_cell.h"
#include "services/store/iap_screen.h"
#include "services/store/orv_iap_button.h"
#include "services/store/reward_row.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/player/payouts.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {
namespace {

void DoInMainMenu(Callback<Component&> action) {
    // The action is stored before the screen is requested, so that it is in place when the menu
    // comes up. It replaces an action still waiting there.
    UXState::Instance->funcToDoInMainMenu = std::move(action);
    UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
}

}  // namespace

void CustomAdOverlay::MarkCTAClicked() {
    // The exchange returns the old value, so the first call reports the click and later ones do
    // nothing.
    if (std::exchange(clickedCTA, true)) return;
    OrvAnalyticsManager::Instance->TrackCustomAdClicked(UXState::Instance->activeAdProvider);
}

void CustomAdOverlay::OnDoAction() {
    // Has to come before Close, or OnClose would find clickedCTA unset and report the advert as
    // closed as well.
    MarkCTAClicked();
    if (ActionToDo == CustomAdAction::OpenIapScreen) {
        DoInMainMenu([](Component& menu) { OpenStore(menu.Object(), OrvPopupId::ShopScreen); });
    } else if (ActionToDo == CustomAdAction::OpenEvent) {
        DoInMainMenu([](Component& menu) { menu.Object().Get<MenuScreen>().OnPlayCampaign(); });
    }
    Close();
}

void CustomAdOverlay::OnClose() {
    if (!clickedCTA) OrvAnalyticsManager::Instance->TrackCustomAdClosed(UXState::Instance->activeAdProvider);
    FTUEOverlay::OnClose();
}

void ActiveEventAdOverlay::Start() {
    EventEndTime->EndTime = UserState::Instance->UserEventState->EventEndTime;
    // Needs the end time set above. The results overwrite the patterns they were made from, so
    // this can be done once per overlay.
    std::tie(TimeLeftFormatText1->text, TimeLeftFormatText2->text) =
        EventDaysLeftTexts(TimeLeftFormatText1->text, TimeLeftFormatText2->text, EventEndTime->SecondsLeft());
}

void DailyOfferAdOverlay::Start() {
    iapDelegate->parent = *this;
    const DailyOffer* offer = DesignInformation::Instance->GetActiveDailyOffer();
    if (!offer) return Close();

    button->SetProduct(offer->IapId);
    if (!OptionalCoinsLabel) return;
    // An unknown product counts as 0 coins.
    const Product* product = button->GetProduct();
    OptionalCoinsLabel->text =
        FillIn(OptionalCoinsLabel->text, WithThousands(product ? TotalOf(*product, CurrencyType::Shell) : 0));
}

bool DailyOfferAdOverlay::OnTryBuy(const OrvIAPButton&) {
    ShowStoreSpinner(*this, Spinner);
    return true;
}

void CurrencyIapAdOverlay::Start() {
    iap = DesignInformation::Instance->GetCurrencyIap(CurrencyIapId);
    if (!iap) {
        Log::Error("There is no bundle {} to advertise", CurrencyIapId);
        return Close();
    }
    // Kept as a member so that BuyCurrencyIap hands over the same rewards that are displayed here.
    ActualRewards = ActualRewardsOf(*iap);
    for (const Reward& reward : ActualRewards) items->AddReward(reward);
    priceText->text = std::to_string(iap->costAmount);
}

void CurrencyIapAdOverlay::BuyCurrencyIap() {
    MarkCTAClicked();
    // A result of 0 means the bundle was bought. Anything else is the amount lacking, say 20 when
    // 50 is asked and 30 is there, and opens the store. Start must have found the bundle, as iap
    // is dereferenced.
    if (const int shortfall = TryBuyBundle(*iap, ActualRewards)) {
        OpenStoreForShortfall(Object(), shortfall, iap->costType, OrvPopupId::NotEnoughGemsForCurrencyIap);
    } else {
        IapSuccess->SetActive(true);
    }
}

}  // namespace quenzel
