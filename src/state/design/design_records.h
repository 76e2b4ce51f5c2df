#pragma once

#include <string>
#include <vector>

#include "state/player/reward.h"

namespace quenzel {

struct PlayerPortrait {
    void Read(DesignReader& in);

    std::string id;
    std::string portrait;
    std::string portraitFrown;
};

/// The main menu's preview of a feature that is still locked.
struct TeaserConfig {
    QUENZEL_NESTED_ENUM(TeaserType, Undefined, DailyPuzzle, Rockets);

    void Read(DesignReader& in);

    TeaserType type = TeaserType::Undefined;
    std::string title;
    std::string teaserImage;
    /// These two follow from the type.
    std::string teaserText;
    int levelUnlocked = 0;
};

struct BrainLevelConfig {
    void Read(DesignReader& in);

    std::string Name;
    int RequiredXp = 0;
    std::vector<Reward> RewardsForReaching;
};

/// The reward of a target word on one level, in place of a draw. A level's overrides serve its words in the order
/// found.
struct LootOverride {
    void Read(DesignReader& in);

    int ProgressionLevel = 0;
    quenzel::Reward Reward;
};

/// The letter that a hint reveals on one level, in place of a draw.
struct HintOverride {
    void Read(DesignReader& in);

    int ProgressionLevel = 0;
    std::string word;
    int index = 0;
};

struct DailyPuzzleStreakInfo {
    void Read(DesignReader& in);

    /// The daily puzzles to finish.
    int Requirement = 1;
    std::vector<Reward> Rewards;
    /// Completes "You've earned a ...!" (or "an", by the name's first sound) for a fish, and "You've earned ...!" for
    /// anything else.
    std::string RewardDescription;
    std::string RewardIcon;
};

struct RewardList {
    void Read(DesignReader& in);

    std::vector<Reward> rewards;
};

struct RewardPossibility {
    void Read(DesignReader& in);

    int weight = 1;
    Reward reward;
};

struct RewardPool {
    void Read(DesignReader& in);
    /// A weighted draw; the first reward when none has any weight.
    const Reward& Draw() const;

    std::vector<RewardPossibility> rewardPossibilities;
};

/// A pack that is bought with an in-game currency.
struct CurrencyBasedIAP {
    QUENZEL_NESTED_ENUM(PackageType, Coin, Bundle, Unknown);

    void Read(DesignReader& in);

    std::string iapId;
    std::string name;
    PackageType packageType = PackageType::Unknown;
    CurrencyType costType = CurrencyType::Buck;
    int costAmount = 0;
    int discountAmount = 0;
    bool isIncomeMultiplier = false;
    std::vector<Reward> rewards;
};

struct TrackingParamValues {
    void Read(DesignReader& in);

    std::string param;
    std::string value;
};

/// Raises the attribution event `adjustEvent` when an analytics event with these property values is sent.
struct AdjustTrackingHook {
    void Read(DesignReader& in);

    std::string eventType;
    std::vector<TrackingParamValues> paramValues;
    std::string adjustEvent;
    bool onlyOnce = false;
};

}  // namespace quenzel
