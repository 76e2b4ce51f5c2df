/*
 * Looks up the player's balances by currency kind through one table of member pointers, and
 * regenerates stamina lazily: nothing ticks here, but GetUserCurrency credits the batches that
 * have come due before it hands stamina out. NextStaminaTime is the shared state, holding either
 * the time of the next batch or Never while none is awaited. Additions and spending pass through
 * PrepareChange, which settles regeneration first and may restart the wait. Rewards are turned
 * into a currency change or a fish, while RefillStamina and ReCapCurrencies alter stamina directly
 * and so set the wait themselves.
 */
#include "base/log.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

// A balance left out of this table is not found by kind, capped by InitCaps or unhidden with the
// rest.
constexpr UserCurrency UserState::*Balances[] = {
    &UserState::Coins,
    &UserState::Gems,
    &UserState::Shells,
    &UserState::Bucks,
    &UserState::Xp,
    &UserState::Stamina,
    &UserState::EarnedHappiness,
    &UserState::BasicHints,
    &UserState::RocketHints,
    &UserState::BullseyeHints,
    &UserState::DailyPuzzlesComplete,
};

std::int64_t OneStaminaIntervalFromNow() {
    return ZotTime::SecondsFromNow(DesignInformation::Instance->StaminaInterval);
}

// Stamina above its maximum leaves no room: with a maximum of 5 and 7 held the result is 0, not
// -2, which would take stamina away when added.
int RoomLeftIn(const UserCurrency& stamina) {
    return std::max(SaturatingSubtract(DesignInformation::Instance->MaxStamina, stamina.currency), 0);
}

}  // namespace

UserCurrency* UserState::FindBalance(CurrencyType kind) {
    for (const auto balance : Balances) {
        if ((this->*balance).CurrencyType == kind) return &(this->*balance);
    }
    return nullptr;
}

void UserState::InitCaps() {
    for (const auto balance : Balances) (this->*balance).InitCap();
    KeepStaminaComing();
}

// Leaves a running wait alone, so repeated calls do not put the next batch off.
void UserState::KeepStaminaComing() {
    if (Stamina.IsAtCap()) {
        NextStaminaTime = Never;
    } else if (NextStaminaTime == Never) {
        NextStaminaTime = OneStaminaIntervalFromNow();
    }
}

void UserState::UnhideAllCurrencies() {
    for (const auto balance : Balances) (this->*balance).UnhideAllCurrency();
}

UserCurrency* UserState::GetUserCurrency(CurrencyType kind) {
    if (kind == CurrencyType::Stamina) RegenerateStamina();
    return FindBalance(kind);
}

void UserState::RegenerateStamina() {
    if (NextStaminaTime == Never) return;
    const DesignInformation& design = *DesignInformation::Instance;
    if (const std::int64_t overdue = ZotTime::CurrentClientTime() - NextStaminaTime; overdue > 0) {
        // The batch due at NextStaminaTime counts as well as each whole interval since. With an
        // interval of 600 and 1300 overdue, that is 2 + 1 = 3 batches, and the next time moves on
        // by 1800, to 500 from now.
        const std::int64_t batches = overdue / design.StaminaInterval + 1;
        NextStaminaTime += batches * design.StaminaInterval;
        Stamina.AddCurrency(
            std::min(Saturate(static_cast<double>(batches) * design.StaminaBatchSize), RoomLeftIn(Stamina)));
    }
    if (Stamina.IsAtCap()) NextStaminaTime = Never;
}

int UserState::GetCurrency(CurrencyType kind) {
    const UserCurrency* balance = GetUserCurrency(kind);
    return balance ? balance->Currency() : 0;
}

int UserState::GetAllCurrency(CurrencyType kind) {
    const UserCurrency* balance = GetUserCurrency(kind);
    return balance ? balance->AllCurrency() : 0;
}

std::string UserState::GetCurrencyString(CurrencyType kind) {
    const UserCurrency* balance = GetUserCurrency(kind);
    return balance ? balance->CurrencyString() : "";
}

/// Fetches the balance. Spending stamina to below its maximum starts the wait for the next batch over.
UserCurrency* UserState::PrepareChange(int delta, CurrencyType kind) {
    // Must come before NextStaminaTime is overwritten below, or batches already due would be lost.
    UserCurrency* balance = GetUserCurrency(kind);
    if (kind == CurrencyType::Stamina && delta < 0 &&
        SaturatingAdd(Stamina.currency, delta) < DesignInformation::Instance->MaxStamina) {
        NextStaminaTime = OneStaminaIntervalFromNow();
    }
    return balance;
}

void UserState::AddCurrency(int delta, CurrencyType kind) {
    if (UserCurrency* balance = PrepareChange(delta, kind)) balance->AddCurrency(delta);
}

void UserState::AddHiddenCurrency(int delta, CurrencyType kind) {
    if (UserCurrency* balance = PrepareChange(delta, kind)) balance->AddHiddenCurrency(delta);
}

void UserState::UnhideCurrency(int delta, CurrencyType kind) {
    if (UserCurrency* balance = GetUserCurrency(kind)) balance->UnhideCurrency(delta);
}

void UserState::GetValueAndBindCurrency(Callback<int> callback, CurrencyType kind) {
    if (UserCurrency* balance = GetUserCurrency(kind)) balance->GetValueAndBind(std::move(callback));
}

void UserState::GetValueAndBindCurrencyString(Callback<std::string> callback, CurrencyType kind) {
    if (UserCurrency* balance = GetUserCurrency(kind)) balance->GetValueAndBindString(std::move(callback));
}

void UserState::AddReward(const Reward& reward, bool hidden) {
    if (const auto kind = RewardToCurrency(reward.type)) {
        hidden ? AddHiddenCurrency(reward.amount, *kind) : AddCurrency(reward.amount, *kind);
    } else if (reward.type != Reward::Type::Fish) {
        Log::Warning("The reward \"{}\" pays into nothing", reward.ToString());
    } else if (const FishConfig* config = DesignInformation::Instance->FishConfigForId(reward.id)) {
        UserTanksState.AddRewardedFish(std::make_shared<Fish>(*config));
    } else {
        Log::Error("Unable to load fish config for fish {}", reward.id);
    }
}

void UserState::UnhideReward(const Reward& reward) {
    // Finished daily puzzles stay hidden until the main menu has counted them up.
    const auto kind = RewardToCurrency(reward.type);
    // An empty optional also compares unequal to DailyPuzzlesComplete, so kind has to be tested
    // before it is dereferenced.
    if (kind && kind != CurrencyType::DailyPuzzlesComplete) UnhideCurrency(reward.amount, *kind);
}

void UserState::RefillStamina(bool hidden) {
    RegenerateStamina();
    // The wait is dropped because the refill brings stamina to its maximum. Room is measured after
    // regeneration, so due batches are not added on top.
    NextStaminaTime = Never;
    hidden ? Stamina.AddHiddenCurrency(RoomLeftIn(Stamina)) : Stamina.AddCurrency(RoomLeftIn(Stamina));
}

void UserState::ReCapCurrencies() {
    const bool wasAtCap = Stamina.IsAtCap();
    Stamina.InitCap();
    const bool isAtCap = Stamina.IsAtCap();
    // A raised cap, say from 5 to 8 with 5 held, starts a full wait from now.
    if (wasAtCap && !isAtCap) NextStaminaTime = OneStaminaIntervalFromNow();
    KeepStaminaComing();
    if (isAtCap != wasAtCap) screens->StaminaChanged(Stamina.currency);
}

void UserState::SetKey(const std::string& key) {
    AddOnce(setKeys, key);
}

bool UserState::IsKeySet(std::string_view key) const {
    return IsIn(setKeys, key);
}

void UserState::ClearSetKey(std::string_view key) {
    std::erase(setKeys, key);
}

}  // namespace quenzel
