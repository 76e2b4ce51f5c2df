#pragma once

#include <string_view>

/// The store's transactions that have paid out. They are kept in the settings beside the saved game, so that a
/// transaction that the store reports again pays nothing, even after a restart.
namespace quenzel::PaidTransactions {

inline constexpr const char* Key = "PaidTransactions";
/// Where a list that could not be read is set aside.
inline constexpr const char* UnreadableKey = "PaidTransactions.Unreadable";
/// Only the newest so many are kept; a store reports a transaction again soon after, if at all.
inline constexpr int Kept = 100;

/// Whether this transaction has paid out. An empty id, which names no transaction, never has.
bool Contains(std::string_view transactionId);
/// It reaches the disk with the next save of the settings, which the saved game's own save makes.
void Remember(std::string_view transactionId);

}  // namespace quenzel::PaidTransactions
