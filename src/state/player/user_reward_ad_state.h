#pragma once

#include <cstdint>
#include <vector>

#include "state/player/reward.h"

namespace quenzel {

/// What the rewarded videos offered after levels and chests build on.
class UserRewardAdState {
public:
    UserRewardAdState() = default;
    explicit UserRewardAdState(const Json& saved);

    Json AsJSONObject() const;

    // The three offers are switched off.
    bool ShouldShowProgressionOffer() const { return false; }
    bool ShouldShowWildOffer() const { return false; }
    bool ShouldShowChestOffer() const { return false; }

    void OnBeatProgressionLevel(int levelNumber, int coinsEarned);
    int ProgressionCoinsAccumulated() const;
    void ResetProgressionOffer() { progressionLevelRewards.clear(); }
    /// Holds the offer back, twice as long each time.
    void DeclineProgressionOffer();
    void OnChestOpened(const Reward& reward);
    void ResetChestOffer() { lastChestReward = 0; }
    /// What a video adds to an amount earned.
    int GetBonusForAmount(int earnedAmount) const;

    /// Seconds.
    int progressionRateLimitAmount = 360;
    std::int64_t progressionOfferRateLimitExpiration = 0;
    /// The coins of the latest levels, oldest first.
    std::vector<int> progressionLevelRewards;
    bool progressionOffersAvailable = false;
    bool wildOffersAvailable = false;
    int lastChestReward = 0;
};

}  // namespace quenzel
