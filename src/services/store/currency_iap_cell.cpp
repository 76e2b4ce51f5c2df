/*
 * Shows and sells bundles priced in the game's own currencies. The cell looks its bundle up in the
 * design data at Start and fills in its texts and rewards; a press goes through TryBuyBundle,
 * whose result decides between the success notice and the one for too little currency.
 * ActualRewardsOf serves both display and purchase, so they follow the same rule.
 */
#include "services/store/currency_iap_cell.h"

#include "base/log.h"
#include "engine/resources/localisation.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/iap_screen.h"
#include "services/store/reward_row.h"
#include "state/design/design_information.h"
#include "state/player/payouts.h"
#include "state/player/user_state.h"
#include "ui/theme/counters.h"

namespace quenzel {

std::vector<Reward> ActualRewardsOf(const CurrencyBasedIAP& bundle) {
    std::vector<Reward> rewards = bundle.rewards;
    for (Reward& reward : rewards) {
        if (bundle.isIncomeMultiplier && reward.type == Reward::Type::Shell) reward.amount = TimesIncome(reward.amount);
    }
    return rewards;
}

int TryBuyBundle(const CurrencyBasedIAP& bundle, const std::vector<Reward>& rewards) {
    UserState& user = *UserState::Instance;
    OrvAnalyticsManager& analytics = *OrvAnalyticsManager::Instance;
    analytics.TrackTryBuyCurrencyPackage(user, bundle.iapId, bundle.packageType);
    // With a cost of 50 and 30 in hand this is 20, and nothing changes hands; with 50 or more in
    // hand it is not above 0 and the purchase goes on.
    const int shortfall = SaturatingSubtract(bundle.costAmount, user.GetAllCurrency(bundle.costType));
    if (shortfall > 0) return shortfall;

    for (const Reward& reward : rewards) user.AddReward(reward, false);
    user.AddCurrency(-bundle.costAmount, bundle.costType);
    // This save comes after both the rewards and the payment, so it holds the two together.
    user.SaveState();
    analytics.TrackCurrencyPackageBought(user, bundle.costAmount, bundle.costType, bundle.iapId, bundle.packageType,
                                         rewards);
    return 0;
}

void CurrencyIAPCell::Start() {
    iap = DesignInformation::Instance->GetCurrencyIap(iapId);
    if (!iap) return Log::Error("CurrencyIAPButton with no iapId ({})", iapId);
    InitBase();
    if (cellParent) SetupUI();
}

void CurrencyIAPCell::InitBase() {
    const std::vector<Reward> rewards = ActualRewardsOf(*iap);
    // Only a lone income-based Shell reward puts its amount in the name: 500 turns "{0} coins"
    // into "500 coins".
    const bool namesAmount = iap->isIncomeMultiplier && rewards.size() == 1 && rewards[0].type == Reward::Type::Shell;
    titleText->text = namesAmount ? FillIn(iap->name, rewards[0].amount) : iap->name;
    priceText->text = std::to_string(iap->costAmount);
    priceIcon->picture = theme::CurrencyPicture(iap->costType);
    // A cell with a banner must have dealAmount too, since only the banner is checked.
    if (!dealBanner) return;
    dealBanner->SetActive(iap->discountAmount > 0);
    dealAmount->text = FillIn(dealAmount->text, iap->discountAmount);
}

void CurrencyIAPCell::SetupUI() {
    for (const Reward& reward : ActualRewardsOf(*iap)) cellParent->AddReward(reward);
}

void CurrencyIAPCell::OnBuy() {
    if (!iap) return;
    if (TryBuyBundle(*iap, ActualRewardsOf(*iap)) == 0) return parent->iapDelegate->ShowCurrencyIapSuccess();
    parent->iapDelegate->ShowNotEnough(UserCurrency::HumanPluralString(iap->costType));
    OrvAnalyticsManager::Instance->TrackCurrencyPackageFailed(*UserState::Instance, iapId, iap->packageType);
}

}  // namespace quenzel
