/*
 * Holds the tuning values of the game as plain fields with in-class defaults, from which `Load`
 * builds a whole set by value. A throw from `Load` therefore hands no half-filled set to the
 * caller. Each list holds records whose types come from the included headers, and several of them
 * read and check their own keys. Records refer to each other by name or by position, so a change
 * to one list can matter to another.
 */
#pragma once

#include <string>
#include <vector>

#include "state/design/daily_offer.h"
#include "state/design/design_records.h"
#include "state/design/event_config.h"
#include "state/design/fish_config.h"
#include "state/design/fish_tank_config.h"
#include "state/offers/custom_ad_unit.h"
#include "state/offers/limited_time_offer.h"
#include "state/quests/objective.h"

namespace quenzel {

// A declaration is enough here, because `Load` only takes the links by reference.
class DesignLinks;

/// All that the design files say; docs/design-files.md explains each value. Levels count from 1, times are seconds.
struct DesignValues {
    /// Throws `BadInput` for a malformed file.
    static DesignValues Load(DesignLinks& links);

    // A new player
    int StartingCoins = 0;
    int StartingBasicHints = 0;
    int StartingRocketHints = 0;
    int StartingBullseyeHints = 0;
    int StartingShells = 0;
    int StartingBucks = 0;
    int StartingStamina = 0;
    int DailyPuzzleUnlockDelay = 0;
    std::vector<PlayerPortrait> Portraits;

    // Currencies
    int BasicHintCostBucks = 0;
    int RocketHintCostBucks = 0;
    int BullseyeHintCostBucks = 0;
    int MaxGems = 0;
    // Kept apart from `MaxStamina`, so that the boosted maximum can be worked out again from the
    // plain one.
    int DefaultMaxStamina = 0;
    /// `DefaultMaxStamina` plus the boosts of the player's fish. The stamina balance keeps it up to date.
    int MaxStamina = 0;
    // This and the interval start at 1, so that neither is zero in a set that no file has filled.
    int StaminaBatchSize = 1;
    int StaminaInterval = 1;
    float StaminaCost = 0;

    // Puzzles and their rewards
    std::vector<std::string> PuzzlesAssets;
    int CoinsEarnedPerLevelConstant = 0;
    // A fraction, so that a rate such as 0.5 coins a letter is not cut to 0.
    float CoinsEarnedPerLevelPerLetter = 0;
    std::vector<PossibleReward> TargetWordReward;
    std::vector<PossibleReward> BonusWordReward;
    std::vector<PossibleReward> DailyBoxAmounts;
    std::vector<PossibleReward> DailyPuzzleAmounts;
    // The type needs its namespace because the field has the same name, which inside the struct
    // would otherwise hide the type. The same goes for `FishTankConfig` and `OpponentImages`.
    std::vector<quenzel::DailyPuzzleStreakInfo> DailyPuzzleStreakInfo;
    std::vector<LootOverride> LootOverrides;
    std::vector<HintOverride> HintOverrides;
    int CoinsPerBonusWord = 0;
    int NumberOfFreeCoins = 0;
    std::vector<std::string> LootPullRewardOrder;

    // The levels at which features appear
    int ShuffleUnlockPuzzleNumber = 0;
    int BasicHintUnlockLevel = 0;
    int RocketHintUnlockLevel = 0;
    int BullseyeHintUnlockLevel = 0;
    int FreeCoinsLevelNumber = 0;
    int DictionaryFTUELevelNumber = 0;
    std::vector<std::string> DictionaryFTUEWords;
    int SurveyLevel = 0;
    int RateUsLevel = 0;
    int RateUsReaskNumberOfLevels = 0;
    int NotificationsPromptLevelNumber = 0;
    int DailyBoxUnlockedLevel = 0;
    int DailyPuzzleLevelRequirement = 0;

    // Menus and web addresses
    std::vector<BrainLevelConfig> BrainLevelConfigs;
    std::vector<TeaserConfig> FeatureTeasers;
    std::vector<std::string> FeelGoodMessageTexts;
    std::string SurveyUrl;
    std::string RateUsUrlAndroid;
    std::string UpdateUrl;

    // Fish and tanks
    std::vector<FishConfig> FishConfigs;
    std::vector<int> FishPriceRegularBucks;
    std::vector<int> FishPricePremiumBucks;
    int MinimumFishForSelling = 0;
    std::vector<FishBorderColor> FishBorderColors;
    // Order and length matter: a fish's `TankLockedIndex` is a position in the tanks, and
    // `FishConfig::GetLockedState` hides a fish whose index is not below the number of tanks.
    std::vector<quenzel::FishTankConfig> FishTankConfig;

    // Quests
    std::vector<Objective> Objectives;
    std::vector<std::string> forcedObjectives;
    std::vector<RewardList> forcedObjectiveRewards;
    std::vector<RewardPool> randomObjectiveRewards;
    /// A level index, not a number.
    int unlockObjectivesLevel = 0;
    int objectiveSlots = 1;
    int objectiveCooldown = 0;

    // Adverts and offers
    int StartInterstitialAdsLevelNumber = 0;
    int StartBannerAdsLevelNumber = 0;
    int ProgressionAdOfferUnlockLevel = 0;
    int WildAdOfferUnlockLevel = 0;
    int LevelsPerProgressionAdOffer = 0;
    int CoinsForLowEndAdOffer = 0;
    int CoinsForHighEndAdOffer = 0;
    int LowEndAdOfferBonusAmount = 0;
    int FirstIapConversionAmount = 0;
    int RemoveAdButtonHideSeconds = 0;
    int ForegroundAdThreshold = 0;
    std::vector<CurrencyBasedIAP> currencyIaps;
    std::vector<LimitedTimeOffer> limitedTimerOffers;
    std::vector<DailyOffer> DailyOffers;
    // One day: 24 * 60 * 60 seconds.
    int SECONDS_PER_DAILYOFFER = 86'400;
    int DailyOffersEndDate = 0;
    std::vector<CustomAdUnit> AdUnits;
    std::vector<AdjustTrackingHook> adjustEvents;

    // Timed events and their matches
    std::vector<EventConfig> EventConfigs;
    // Priced by the hour although times are in seconds, so a wait of 5400 seconds counts as 1.5
    // hours.
    float eventTimerBypassCostPerHour = 0;
    int EventStaminaCost = 0;
    int EventStartingHints = 0;
    std::vector<quenzel::OpponentImages> OpponentImages;
    // Ties a difficulty name to the logic that picks the moves.
    std::vector<OpponentMapping> OpponentLogicMapping;
    // For this and the other multipliers here, 1 is neutral and leaves the speed as it is.
    float OpponentThinkSpeedMultiplier = 1;
    float OpponentDragSpeedMultiplier = 1;
    float PlayerFishSpeedMultiplier = 1;
    float OpponentFishSpeedMultiplier = 1;
    // Each entry names its own puzzle group and level index, so its position in this list is not
    // the level.
    std::vector<BoardFishLevelSpawn> BoardFishSpawns;
};

}  // namespace quenzel
