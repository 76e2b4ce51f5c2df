#include "state/player/user_currency.h"

#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/quests/objective_events.h"

namespace quenzel {

std::string UserCurrency::HumanPluralString(quenzel::CurrencyType kind) {
    return Tr(NameOf(kind) + "-Plural");
}

int UserCurrency::Currency() const {
    return SaturatingSubtract(currency, hiddenCurrency);
}

std::string UserCurrency::CurrencyString() const {
    return std::to_string(Currency());
}

bool UserCurrency::IsAtCap() const {
    return currency >= (CurrencyType == CurrencyType::Stamina ? DesignInformation::Instance->MaxStamina : cap);
}

void UserCurrency::InitCap() {
    DesignInformation& design = *DesignInformation::Instance;
    cap = CurrencyType == CurrencyType::Gem ? design.MaxGems : MaxInt;
    currency = std::min(currency, cap);
    if (CurrencyType != CurrencyType::Stamina) return;

    design.MaxStamina = SaturatingAdd(design.DefaultMaxStamina, UserState->UserTanksState.GetCapIncrease(CurrencyType));
    SendCurrencyCallbacks();
}

void UserCurrency::Add(int delta, bool hidden) {
    const int before = std::exchange(currency, std::min(SaturatingAdd(currency, delta), cap));
    if (currency == before) return;
    if (hidden) {
        hiddenCurrency = SaturatingAdd(hiddenCurrency, SaturatingSubtract(currency, before));
    } else if (hiddenCurrency > currency) {
        // A spend beyond the shown amount is paid from the hidden part, so that what shows never drops below zero.
        hiddenCurrency = std::max(currency, 0);
    }

    if (const int spent = SaturatingSubtract(before, currency); spent > 0) {
        UserState->UserStats.DidSpendCurrency(CurrencyType, spent);
        if (CurrencyType == CurrencyType::Buck) ObjectiveEvents::RegisterBucksSpent(spent);
    }
    SendCurrencyCallbacks();
    UserState->UserStats.MarkDirty();
}

void UserCurrency::ForceHideAllCurrency() {
    hiddenCurrency = currency;
    SendCurrencyCallbacks();
    UserState->UserStats.MarkDirty();
}

void UserCurrency::UnhideCurrency(int delta) {
    hiddenCurrency = std::max(SaturatingSubtract(hiddenCurrency, delta), 0);
    if (delta != 0) SendCurrencyCallbacks();
}

void UserCurrency::UnhideAllCurrency() {
    hiddenCurrency = 0;
    SendCurrencyCallbacks();
}

void UserCurrency::ResetCurrency() {
    currency = hiddenCurrency = 0;
    InitCap();
}

void UserCurrency::GetValueAndBind(Callback<int> callback) {
    changeCallbacks.Add(callback);
    callback(Currency());
}

void UserCurrency::GetValueAndBindString(Callback<std::string> callback) {
    changeStrCallbacks.Add(callback);
    callback(CurrencyString());
}

void UserCurrency::SendCurrencyCallbacks() const {
    changeCallbacks(Currency());
    changeStrCallbacks(CurrencyString());
}

}  // namespace quenzel
