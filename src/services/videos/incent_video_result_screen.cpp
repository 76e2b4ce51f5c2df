/*
 * Shows whether a video paid, and reveals its reward in the balance bit by bit. `Init` picks the
 * panel and starts `FlyIn`, whose icons each uncover one unit on landing. `Close` uncovers the
 * rest, clears the offer in `UXState` and then calls back.
 */
#include "services/videos/incent_video_result_screen.h"

#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "services/ads/orv_ads_manager.h"
#include "state/ux_state.h"
#include "ui/motion/flyers.h"
#include "ui/motion/ui_utils.h"
#include "ui/theme/counters.h"

namespace quenzel {
namespace {

constexpr float SecondsBetweenIcons = 0.1f;
constexpr float FlightSeconds = 1;

}  // namespace

void IncentVideoResultScreen::Init(IncentViewMode mode, Action closeCallback) {
    callback = std::move(closeCallback);
    errorState->SetActive(mode == IncentViewMode::Error);
    successState->SetActive(mode == IncentViewMode::Success);
    staminaGroup->SetActive(false);
    gemGroup->SetActive(false);

    const UXState& ux = *UXState::Instance;
    // After an error or a wild offer `amountToUnhide` stays 0, so no icons fly and `Close` has
    // nothing to uncover.
    if (mode != IncentViewMode::Success || ux.IncentOfferName == OrvAdsManager::WildOfferPlacementName) return;
    const OrvAdsManager::Amount& reward = OrvAdsManager::Instance->UnrevealedVideoReward();
    currency = reward.kind;
    if (currency == CurrencyType::Stamina) title->text = Tr("FreeEnergy");
    UIUtils::StartCoroutineHF(*this, FlyIn(reward.amount));
}

Routine IncentVideoResultScreen::FlyIn(int amount) {
    const bool isStamina = currency == CurrencyType::Stamina;
    (isStamina ? staminaGroup : gemGroup)->SetActive(true);
    amountToUnhide = amount;
    // The pause comes before each icon, the first included. With an amount of 20 the last one sets
    // off after about 2 seconds and lands a second later.
    for (int icon = 0; icon < amount; ++icon) {
        co_await Seconds(SecondsBetweenIcons);
        BuildFlyingIcon(Object(), theme::CurrencyPicture(currency))
            .Init(successState->WorldPosition(), (isStamina ? userStamina : userCoins)->WorldPosition(),
                  {*this, &IncentVideoResultScreen::OnIconLanded}, 0, FlightSeconds);
    }
    co_await Seconds(FlightSeconds);
}

void IncentVideoResultScreen::OnIconLanded() {
    PlaySound("GemCollect");
    Unhide(1);
}

void IncentVideoResultScreen::Unhide(int amount) {
    // The cap keeps late landings and the repeated call from `OnDestroy` from uncovering more than
    // is still hidden.
    amount = std::min(amount, amountToUnhide);
    if (amount <= 0 || !OrvAdsManager::Instance) return;
    amountToUnhide -= OrvAdsManager::Instance->RevealVideoReward(amount);
}

void IncentVideoResultScreen::Close() {
    // Covers the units whose icons haven't landed or set off yet when the player closes early.
    Unhide(amountToUnhide);
    PlaySound("IAPClose");
    Object().Destroy();

    // Before the callback, which may make the next offer.
    UXState& ux = *UXState::Instance;
    ux.IncentOfferName.clear();
    ux.coinsEarnedBeforeVideoOffer = ux.bonusFromVideoOffer = 0;
    std::exchange(callback, nullptr)();
}

}  // namespace quenzel
