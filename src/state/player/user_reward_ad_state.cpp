#include "state/player/user_reward_ad_state.h"

#include <numeric>

#include "base/json.h"
#include "state/design/design_information.h"
#include "state/helpers/zot_time.h"

namespace quenzel {

UserRewardAdState::UserRewardAdState(const Json& saved) : progressionOffersAvailable(AsBool(Member(saved, "POA"))) {
    for (const Json& coins : AsArray(Member(saved, "PLR"))) progressionLevelRewards.push_back(AsInt(coins));
}

Json UserRewardAdState::AsJSONObject() const {
    return {{"PLR", progressionLevelRewards}, {"POA", progressionOffersAvailable}};
}

void UserRewardAdState::OnBeatProgressionLevel(int levelNumber, int coinsEarned) {
    const DesignInformation& design = *DesignInformation::Instance;
    if (levelNumber == design.ProgressionAdOfferUnlockLevel) progressionOffersAvailable = true;
    if (levelNumber == design.WildAdOfferUnlockLevel) wildOffersAvailable = true;
    if (!progressionOffersAvailable) return;

    auto& ledger = progressionLevelRewards;
    ledger.push_back(coinsEarned);
    ledger.erase(ledger.begin(), ledger.end() - std::min(Count(ledger), design.LevelsPerProgressionAdOffer));
}

int UserRewardAdState::ProgressionCoinsAccumulated() const {
    return std::accumulate(progressionLevelRewards.begin(), progressionLevelRewards.end(), 0, SaturatingAdd);
}

void UserRewardAdState::DeclineProgressionOffer() {
    progressionOfferRateLimitExpiration = ZotTime::SecondsFromNow(progressionRateLimitAmount);
    progressionRateLimitAmount = SaturatingMultiply(progressionRateLimitAmount, 2);
}

void UserRewardAdState::OnChestOpened(const Reward& reward) {
    lastChestReward = reward.type == Reward::Type::Coins ? reward.amount : 0;
}

int UserRewardAdState::GetBonusForAmount(int earnedAmount) const {
    const DesignInformation& design = *DesignInformation::Instance;
    if (earnedAmount <= design.CoinsForLowEndAdOffer) return design.LowEndAdOfferBonusAmount;
    return earnedAmount < design.CoinsForHighEndAdOffer ? SaturatingMultiply(earnedAmount, 2) : earnedAmount;
}

}  // namespace quenzel
