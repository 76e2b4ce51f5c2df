#include "state/player/paid_transactions.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/resources/settings.h"
#include "state/helpers/lists.h"
#include "state/helpers/saved_json.h"

namespace quenzel::PaidTransactions {
namespace {

/// Oldest first. A list that cannot be read is logged and moved aside, and the next transaction starts a new one.
std::vector<std::string> Read() {
    Settings& settings = Settings::Get();
    const std::string text = settings.GetText(Key, "[]");
    try {
        return ReadTexts(ParseJson(text, "The paid transactions"));
    } catch (const BadInput& error) {
        settings.SetText(UnreadableKey, text);
        settings.Remove(Key);
        Log::Error("{}. They are kept under \"{}\" in the settings.", error.what(), UnreadableKey);
        return {};
    }
}

}  // namespace

bool Contains(std::string_view transactionId) {
    return !transactionId.empty() && IsIn(Read(), transactionId);
}

void Remember(std::string_view transactionId) {
    if (transactionId.empty()) return;
    std::vector<std::string> paid = Read();
    paid.emplace_back(transactionId);
    if (Count(paid) > Kept) paid.erase(paid.begin(), paid.end() - Kept);
    Settings::Get().SetText(Key, WriteJson(paid));
}

}  // namespace quenzel::PaidTransactions
