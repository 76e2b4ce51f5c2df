/*
 * Holds the reporter that receives the rules' analytics, and the prices used for revenue figures.
 * `BecomeReporter` installs a reporter along with its owner's lifetime; once that has ended,
 * `Reporter` falls back to one that ignores everything.
 */
#include "state/rules_reporter.h"

#include "base/log.h"

namespace quenzel {
namespace {

constexpr std::pair<std::string_view, int> PricesInCents[] = {
    {"SuperBundle", 599}, {"MegaBundle", 1299}, {"BrilliantBundle", 2499}, {"RemoveAds", 599}, {"240Gems", 99},
    {"720Gems", 299},     {"1340Gems", 499},    {"2940Gems", 999},         {"6240Gems", 1999}, {"13440Gems", 3999},
};

// Weak, like a singleton's instance, so it is empty again when the game shuts down.
RulesReporter* current = nullptr;
Lifetime currentLifetime;

}  // namespace

void RulesReporter::BecomeReporter(const Tracked& owner) {
    current = this;
    currentLifetime = owner.GetLifetime();
}

RulesReporter& Reporter() {
    static RulesReporter silent;
    // The lifetime is tested first because `current` is not reset when the owner goes and may then
    // dangle.
    return currentLifetime.expired() ? silent : *current;
}

int GetPriceInCents(std::string_view productId) {
    for (const auto& [id, cents] : PricesInCents) {
        if (id == productId) return cents;
    }
    Log::Error("Received unknown IAP: \"{}\", can't track value in USD", productId);
    return 0;
}

}  // namespace quenzel
