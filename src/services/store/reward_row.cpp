#include "services/store/reward_row.h"

#include "state/player/payouts.h"
#include "ui/cells/reward_cells.h"

namespace quenzel {

std::optional<Reward> RewardOf(const Payout& payout) {
    using enum Reward::Type;
    const auto paid = CurrencyOf(payout);
    if (!paid) return std::nullopt;
    for (const Reward::Type type : {NormalHint, RocketHint, BullseyeHint, Buck, Shell, EarnedHappiness}) {
        if (RewardToCurrency(type) == paid->kind) return Reward(type, paid->amount);
    }
    return std::nullopt;
}

void RewardRow::AddReward(const Reward& reward, bool suppressWords) {
    BuildEventRewardCell(Object(), cellSize).Init(reward, suppressWords);
}

void RewardRow::AddPayouts(const Product* product) {
    if (!product) return;
    for (const Payout& payout : product->payouts) {
        if (const auto reward = RewardOf(payout)) AddReward(*reward);
        if (RemovesAds(payout)) BuildEventRewardCell(Object(), cellSize).InitAdFree();
    }
}

}  // namespace quenzel
