#include "state/player/payouts.h"

#include "base/json.h"
#include "base/text.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

constexpr std::string_view MultiplierSuffix = "Multiplier";
constexpr int IncomeStep = 100;

}  // namespace

int TimesIncome(int multiple) {
    const int income = std::max(IncomeStep, UserState::Instance->UserTanksState.GetTotalIncome());
    return SaturatingAdd(SaturatingMultiply(multiple, income), IncomeStep / 2) / IncomeStep * IncomeStep;
}

std::optional<CurrencyPayout> CurrencyOf(const Payout& payout) {
    const bool isMultiple = payout.subtype.ends_with(MultiplierSuffix);
    const auto kind =
        ParseEnum<CurrencyType>(isMultiple ? ReplaceAll(payout.subtype, MultiplierSuffix, "") : payout.subtype);
    if (payout.type != PayoutType::Currency || !kind) return std::nullopt;

    // Halves go to the even neighbour.
    const int amount =
        Saturate(std::nearbyint(static_cast<float>(std::clamp<double>(payout.quantity, MinInt, MaxInt))));
    return CurrencyPayout{*kind, isMultiple ? TimesIncome(amount) : amount};
}

const FishConfig* FishOf(const Payout& payout) {
    if (payout.type != PayoutType::Item || payout.subtype != "Fish") return nullptr;
    const Json data = Json::parse(payout.data, nullptr, false);
    return DesignInformation::Instance->FishConfigForId(AsText(Member(data, "FishId")));
}

bool RemovesAds(const Payout& payout) {
    return payout.type == PayoutType::Resource && payout.subtype == "AdFree";
}

const FishConfig* FishOf(const Product& product) {
    const FishConfig* last = nullptr;
    for (const Payout& payout : product.payouts) {
        if (const FishConfig* species = FishOf(payout)) last = species;
    }
    return last;
}

int TotalOf(const Product& product, CurrencyType kind) {
    int total = 0;
    for (const Payout& payout : product.payouts) {
        if (const auto paid = CurrencyOf(payout); paid && paid->kind == kind)
            total = SaturatingAdd(total, paid->amount);
    }
    return total;
}

}  // namespace quenzel
