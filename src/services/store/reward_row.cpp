/*
 * Turns the payouts of a product into a row of reward cells. `RewardOf` looks for the reward type
 * whose currency matches, and `AddPayouts` adds a cell for each match and for ad removal.
 */
#include "services/store/reward_row.h"

#include "state/player/payouts.h"
#include "ui/cells/reward_cells.h"

namespace quenzel {
namespace {

/// An amount without words has room to be larger: this part of the cell's width.
constexpr float BareAmountSize = 0.29f;

}  // namespace

std::optional<Reward> RewardOf(const Payout& payout) {
    using enum Reward::Type;
    const auto paid = CurrencyOf(payout);
    if (!paid) return std::nullopt;
    for (const Reward::Type type : {NormalHint, RocketHint, BullseyeHint, Buck, Shell, EarnedHappiness}) {
        // If the kind matches `Buck` and the amount is 500, the result is `Reward(Buck, 500)`.
        if (RewardToCurrency(type) == paid->kind) return Reward(type, paid->amount);
    }
    return std::nullopt;
}

void RewardRow::AddReward(const Reward& reward, bool suppressWords) {
    EventRewardCell& cell = BuildEventRewardCell(Object(), cellSize);
    cell.Init(reward, suppressWords);
    // A cell of 210 gets an amount of about 61.
    if (suppressWords) cell.text->style.size = cellSize * BareAmountSize;
}

void RewardRow::AddPayouts(const Product* product) {
    if (!product) return;
    for (const Payout& payout : product->payouts) {
        if (const auto reward = RewardOf(payout)) AddReward(*reward);
        // This is checked apart from the currency, so a payout that `RewardOf` turns down can
        // still get a cell.
        if (RemovesAds(payout)) BuildEventRewardCell(Object(), cellSize).InitAdFree();
    }
}

}  // namespace quenzel
