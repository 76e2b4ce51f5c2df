#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/design/fish_config.h"
#include "state/helpers/paid_days.h"

namespace quenzel {

/// One fish. It is held by `std::shared_ptr` and told from others of its species by address.
struct Fish {
    explicit Fish(const quenzel::FishConfig& config);
    explicit Fish(const Json& saved);

    Json AsJSONObject() const;

    /// Every fish in play has one: those of unknown species are set aside when the game loads.
    const quenzel::FishConfig& FishConfig() const;
    int SellPriceShells() const { return FishConfig().SellPriceShells(); }

    /// On a day from the first start on that lies a whole wait's days from every day on which it gave its reward: it
    /// gives once in any so many days in a row, whatever the clock does. Before it first gives, once its wait is over.
    bool IsRewardReady() const;
    /// The days between two rewards.
    int DayInterval() const;
    std::vector<Reward> GetGeneratedRewards() const;
    /// A fish that has not given yet, or one kept before its paid days were, came or last gave a whole wait before its
    /// next reward: that day is kept, so that a clock put back later finds the wait that it began.
    void KeepWhenTheWaitBegan();
    /// Credits the generated rewards and starts the wait for the next. It neither tests readiness nor saves.
    void CollectRewardGenerators(bool hidden);
    /// Brings a wait that a clock which was put back left too long down to the one from the last day on which it gave,
    /// or to a full one from now, keeping the day that the wait began as paid.
    void CatchUpWithClock();

    void WasFed();
    /// Turns the feeds into a step of growth.
    void Collect();
    void Grow();

    /// Its points on a match's board.
    int CurrentPower(bool isPlayerFish) const { return isPlayerFish ? 1 : 0; }
    bool HasNextUpgrade() const { return false; }
    int CostToUpgrade() const;

    std::string FishId;
    int FeedsSinceLastCollect = 0;
    int CollectsSinceLastGrowth = 0;
    /// Game-clock seconds; `UserState::Never` for a fish that yields nothing.
    std::int64_t NextRewardReady = MaxInt;
    /// The days on which it gave its reward, none of which gives it again.
    PaidDays RewardDays;
    bool DoNotSave = false;
};

using FishList = std::vector<std::shared_ptr<Fish>>;

/// A fish on a match's board, with the points for catching it.
struct BoardFish {
    int Value = 0;
    std::shared_ptr<quenzel::Fish> Fish;
};

}  // namespace quenzel
