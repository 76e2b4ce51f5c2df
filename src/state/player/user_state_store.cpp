/*
 * Pays out store purchases and gacha fish to the player and answers questions about ads. A store
 * report enters at OnIapSuccess, which turns away a transaction that has paid already, lets a
 * Grant credit the payouts, and then records, saves and announces the result. A product from which
 * nothing could be granted goes on to OnIapFailure. Both outcomes run the waiting handlers through
 * FinishPurchase. A payout that removes ads goes through SetAdFree, which also tells the bound
 * listeners.
 */
#include "base/log.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/paid_transactions.h"
#include "state/player/payouts.h"
#include "state/player/user_state.h"
#include "state/rules_reporter.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// Credits one product's payouts and remembers what they gave.
class Grant {
public:
    // Whether a non-consumable was received before is settled ahead of the first payout.
    // OnIapSuccess adds the product to ReceivedProducts only after the grant; the other order
    // would make a first purchase look like a repeat and give no currency.
    Grant(UserState& user, const Product& product)
        : user(user),
          alreadyReceived(product.type == ProductType::NonConsumable && IsIn(user.ReceivedProducts, product.id)) {
        for (const Payout& payout : product.payouts) {
            if (Pay(payout)) {
                // One payout that works is enough. If a product has two and the second is unknown,
                // the first is kept, the second is logged, and the purchase still counts as
                // granted.
                granted = true;
            } else {
                Log::Error("Unable to add payout: {} {} {}", NameOf(payout.type), payout.subtype, payout.quantity);
            }
        }
    }

    bool granted = false;
    CurrencyAmounts received;
    FishList fish;

private:
    bool Pay(const Payout& payout) {
        if (const auto currency = CurrencyOf(payout)) return PayCurrency(*currency);
        if (const FishConfig* species = FishOf(payout)) {
            user.UserTanksState.AddIapBoughtFish(fish.emplace_back(std::make_shared<Fish>(*species)));
            return true;
        }
        if (!RemovesAds(payout)) return false;
        user.SetAdFree(true);
        return true;
    }

    bool PayCurrency(CurrencyPayout paid) {
        if (!user.GetUserCurrency(paid.kind)) return false;
        // A restored non-consumable gives its currency no second time, but counts as paid, so that
        // OnIapSuccess does not treat the restore as a failure.
        if (alreadyReceived) return true;
        AddReceived(paid);
        user.AddCurrency(paid.amount, paid.kind);
        return true;
    }

    // Keeps one entry for each currency: payouts of 50 and 100 of the same kind are remembered as
    // 150.
    void AddReceived(CurrencyPayout paid) {
        auto entry = std::ranges::find(received, paid.kind, &CurrencyAmounts::value_type::first);
        if (entry == received.end()) entry = received.insert(entry, {paid.kind, 0});
        entry->second = SaturatingAdd(entry->second, paid.amount);
    }

    UserState& user;
    bool alreadyReceived;
};

}  // namespace

void UserState::TakeGachaFish(const std::shared_ptr<Fish>& fish, bool isPremiumGacha, bool isDailyCatch) {
    // A fish that is already active is neither added again nor charged for.
    if (UserTanksState.IsActive(fish)) return;
    UserTanksState.AddGachaBoughtFish(fish, isPremiumGacha);
    // The daily catch is paid for with the day's box instead of Bucks.
    if (isDailyCatch) {
        CollectDailyBox(std::nullopt);
        return;
    }
    const DesignInformation& design = *DesignInformation::Instance;
    const int price = isPremiumGacha ? design.CurrentPremiumFishPrice() : design.CurrentRegularFishPrice();
    // Spending is a negative credit: a price of 40 is added as -40.
    AddCurrency(SaturatingSubtract(0, price), CurrencyType::Buck);
    SaveState();
}

void UserState::OnIapSuccess(const Product& product) {
    if (PaidTransactions::Contains(product.transactionId)) {
        Log::Warning("The store reported the transaction {} of {} again; it has paid already", product.transactionId,
                     product.id);
        return;
    }
    // Must be read before the grant, which may itself set IsAdFree. Read afterwards, a first
    // purchase of ad removal would be reported as a restore.
    const bool onlyRestoresAdFree = IsAdFree && product.payouts.size() == 1 && RemovesAds(product.payouts.front());
    const Grant grant(*this, product);
    // The transaction is not remembered on this path, so a later report of it is tried afresh.
    if (!grant.granted) {
        OnIapFailure(product, PurchaseFailureReason::UnknownProduct);
        return;
    }

    if (UXState::Instance->IsUserRestoringPurchase || onlyRestoresAdFree) {
        Reporter().TrackIapRestore(product);
    } else {
        Reporter().TrackIapSuccess(product, *this, grant.received);
    }
    LimitedTimeOfferManager->OnIapBought(product.id);
    AddOnce(ReceivedProducts, product.id);
    PaidTransactions::Remember(product.transactionId);
    UserStats.DidIap(product.id);
    SaveState();
    UserStats.UpdateMixpanelPerson(true);

    FinishPurchase(IAPSuccessCallbacks);
    screens->CloseSpinner();
    screens->UpdateLimitedTimeButtons();
    for (const auto& fish : grant.fish) {
        UXState::Instance->FishToDisplay = fish;
        screens->ShowOverlay(OverlayType::FishIapBoughtOverlay, nullptr);
    }
}

void UserState::OnIapFailure(const Product& product, PurchaseFailureReason reason) {
    screens->CloseSpinner();
    Reporter().TrackIapFailure(product, reason);
    FinishPurchase(IAPFailureCallbacks);
}

/// The lists are emptied first, since a handler may start the next purchase.
void UserState::FinishPurchase(CallbackList<>& handlers) {
    // A copy is needed because `handlers` is itself one of the two lists cleared below. Both go,
    // since either outcome ends the purchase and the handlers for the other one no longer apply.
    const CallbackList<> due = handlers;
    IAPSuccessCallbacks.Clear();
    IAPFailureCallbacks.Clear();
    due();
}

void UserState::OnIapInitializationFailure(StoreFailureReason reason) {
    Reporter().TrackIapInitializationFailed(NameOf(reason));
}

void UserState::SetAdFree(bool isAdFree) {
    IsAdFree = isAdFree;
    SendAdFreeCallbacks();
}

// The callback runs once right away with the present value and stays bound for each later
// SetAdFree.
void UserState::GetValueAndBindAdFree(Callback<bool> callback) {
    adFreeCallbacks.Add(callback);
    callback(IsAdFree);
}

bool UserState::IsInterstitialAdEligible() const {
    return !IsAdFree && CurrentLevelNumber() >= DesignInformation::Instance->StartInterstitialAdsLevelNumber;
}

// A timestamp of 0 means no tap, and without the check for it the hiding time would seem long
// past. With a tap at 1000 and 600 seconds to wait, the result is true from 1601 on.
bool UserState::IsAdFreeButtonTimedOut() const {
    const std::int64_t hideAt = TappedAdFreeButtonTimestamp + DesignInformation::Instance->RemoveAdButtonHideSeconds;
    return TappedAdFreeButtonTimestamp > 0 && hideAt < ZotTime::CurrentClientTime();
}

}  // namespace quenzel
