#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"
#include "state/rules_reporter.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// A payout such as "ShellMultiplier" pays that many times the fish income, in round hundreds.
constexpr std::string_view MultiplierSuffix = "Multiplier";
constexpr int IncomeStep = 100;

bool RemovesAds(const Payout& payout) {
    return payout.type == PayoutType::Resource && payout.subtype == "AdFree";
}

/// Credits one product's payouts and remembers what they gave.
class Grant {
public:
    Grant(UserState& user, const Product& product)
        : user(user),
          alreadyReceived(product.type == ProductType::NonConsumable && IsIn(user.ReceivedProducts, product.id)) {
        for (const Payout& payout : product.payouts) {
            if (Pay(payout)) {
                granted = true;
            } else {
                Log::Error("Unable to add payout: {} {} {}", NameOf(payout.type), payout.subtype, payout.quantity);
            }
        }
    }

    bool granted = false;
    std::map<CurrencyType, int> received;
    FishList fish;

private:
    bool Pay(const Payout& payout) {
        if (payout.type == PayoutType::Currency) return PayCurrency(payout);
        if (payout.type == PayoutType::Item && payout.subtype == "Fish") return PayFish(payout);
        if (!RemovesAds(payout)) return false;
        user.SetAdFree(true);
        return true;
    }

    bool PayCurrency(const Payout& payout) {
        const bool isMultiple = payout.subtype.ends_with(MultiplierSuffix);
        const auto kind =
            ParseEnum<CurrencyType>(isMultiple ? ReplaceAll(payout.subtype, MultiplierSuffix, "") : payout.subtype);
        if (!kind || !user.GetUserCurrency(*kind)) return false;
        if (alreadyReceived) return true;

        // Halves go to the even neighbour.
        int amount = Saturate(std::nearbyint(static_cast<float>(std::clamp<double>(payout.quantity, MinInt, MaxInt))));
        if (isMultiple) {
            const int income = std::max(IncomeStep, user.UserTanksState.GetTotalIncome());
            amount = SaturatingAdd(SaturatingMultiply(amount, income), IncomeStep / 2) / IncomeStep * IncomeStep;
        }
        received[*kind] = SaturatingAdd(received[*kind], amount);
        user.AddCurrency(amount, *kind);
        return true;
    }

    bool PayFish(const Payout& payout) {
        const Json data = Json::parse(payout.data, nullptr, false);
        const FishConfig* config = DesignInformation::Instance->FishConfigForId(AsText(Member(data, "FishId")));
        if (config) user.UserTanksState.AddIapBoughtFish(fish.emplace_back(std::make_shared<Fish>(*config)));
        return config != nullptr;
    }

    UserState& user;
    bool alreadyReceived;
};

}  // namespace

void UserState::TakeGachaFish(const std::shared_ptr<Fish>& fish, bool isPremiumGacha, bool isDailyCatch) {
    if (UserTanksState.IsActive(fish)) return;
    UserTanksState.AddGachaBoughtFish(fish, isPremiumGacha);
    if (isDailyCatch) {
        CollectDailyBox(std::nullopt);
        return;
    }
    const DesignInformation& design = *DesignInformation::Instance;
    const int price = isPremiumGacha ? design.CurrentPremiumFishPrice() : design.CurrentRegularFishPrice();
    AddCurrency(SaturatingSubtract(0, price), CurrencyType::Buck);
    SaveState();
}

void UserState::OnIapSuccess(const Product& product) {
    const bool onlyRestoresAdFree = IsAdFree && product.payouts.size() == 1 && RemovesAds(product.payouts.front());
    const Grant grant(*this, product);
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

void UserState::GetValueAndBindAdFree(Callback<bool> callback) {
    adFreeCallbacks.Add(callback);
    callback(IsAdFree);
}

bool UserState::IsInterstitialAdEligible() const {
    return !IsAdFree && CurrentLevelNumber() >= DesignInformation::Instance->StartInterstitialAdsLevelNumber;
}

bool UserState::IsAdFreeButtonTimedOut() const {
    const int hideAt =
        SaturatingAdd(TappedAdFreeButtonTimestamp, DesignInformation::Instance->RemoveAdButtonHideSeconds);
    return TappedAdFreeButtonTimestamp > 0 && hideAt < ZotTime::CurrentClientTime();
}

}  // namespace quenzel
