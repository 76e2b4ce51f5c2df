#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "state/player/currency_type.h"

namespace quenzel {

class DesignReader;

/// An amount of a currency, or one fish.
struct Reward {
    QUENZEL_NESTED_ENUM(Type, Coins = 0, NormalHint = 1, RocketHint = 2, Fish = 3, DailyPuzzlesComplete = 4, Gem = 5,
                        Xp = 7, BullseyeHint = 8, Shell = 9, FishFood_REMOVED = 10, Buck = 11, Stamina = 12,
                        EarnedHappiness = 13);

    Reward() = default;
    Reward(Type type, int amount) : type(type), amount(amount) {}
    Reward(Type type, std::string id) : type(type), id(std::move(id)), amount(1) {}
    /// From the saved form. Throws `BadInput` for an unknown type.
    explicit Reward(const Json& saved);

    void Read(DesignReader& in);
    Json AsJSONObject() const;

    bool IsCurrency() const { return type != Type::Fish; }
    /// What it pays into. A reward that pays into nothing logs an error and gives `Coin`.
    quenzel::CurrencyType CurrencyType() const;
    /// "5 Shell"
    std::string ToString() const;

    bool operator==(const Reward&) const = default;

    Type type = Type::Coins;
    /// The species of a fish reward.
    std::string id;
    int amount = 0;
};

/// The currency that a kind of reward pays into, if any.
std::optional<CurrencyType> RewardToCurrency(Reward::Type type);

Json WriteRewards(const std::vector<Reward>& rewards);
/// A reward that cannot be read is logged and left out.
std::vector<Reward> ReadRewards(const Json& saved);

/// A weighted candidate in a design list of rewards.
struct PossibleReward {
    /// Draws among the eligible candidates; none when no eligible one has any weight.
    static std::optional<quenzel::Reward> ChooseRandomReward(const std::vector<PossibleReward>& candidates);

    void Read(DesignReader& in);

    bool IsEligible() const;
    bool IsForceNext() const;
    void ClearForceNext() const;

    /// The level number from which it can be drawn.
    int ProgressionLevelRequirement = 0;
    quenzel::Reward Reward;
    int weight = 1;
    /// While the player has this key set, the candidate wins the next draw.
    std::string forceNextKey;
};

}  // namespace quenzel
