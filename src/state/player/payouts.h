#pragma once

#include <optional>

#include "platform/store.h"
#include "state/player/currency_type.h"

namespace quenzel {

struct FishConfig;

// What a store product's payouts mean in the game. Both granting them and showing them go by these.

struct CurrencyPayout {
    CurrencyType kind;
    int amount;
};

/// So many times the player's fish income, in round hundreds.
int TimesIncome(int multiple);

/// None unless the payout names a currency. One such as "ShellMultiplier" pays a multiple of the income.
std::optional<CurrencyPayout> CurrencyOf(const Payout& payout);
/// Null unless the payout is a fish of a known species.
const FishConfig* FishOf(const Payout& payout);
bool RemovesAds(const Payout& payout);

/// The species of the last fish that the product gives, or null.
const FishConfig* FishOf(const Product& product);
/// All that the product gives of one currency.
int TotalOf(const Product& product, CurrencyType kind);

}  // namespace quenzel
