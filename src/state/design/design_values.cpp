/*
 * Loads the design files one after another into a single `DesignValues`, with a function per file
 * that names the keys it accepts. Missing optional keys keep the defaults of their fields, while
 * an unknown key, a wrong type or a number below its bound ends the load with `BadInput`. Ids that
 * records define or use go to the caller's `DesignLinks`; loading does not compare them, so its
 * `Check` belongs after `Load`.
 */
#include "state/design/design_values.h"

#include "base/json.h"
#include "engine/resources/assets.h"
#include "state/design/design_reader.h"

namespace quenzel {
namespace {

void ReadNewPlayer(DesignReader& in, DesignValues& design) {
    in.Optional("StartingCoins", design.StartingCoins);
    in.Optional("StartingBasicHints", design.StartingBasicHints);
    in.Optional("StartingRocketHints", design.StartingRocketHints);
    in.Optional("StartingBullseyeHints", design.StartingBullseyeHints);
    in.Optional("StartingShells", design.StartingShells);
    in.Optional("StartingBucks", design.StartingBucks);
    in.Optional("StartingStamina", design.StartingStamina);
    in.Optional("DailyPuzzleUnlockDelay", design.DailyPuzzleUnlockDelay);
    in.NonEmpty("Portraits", design.Portraits);
}

void ReadCurrencies(DesignReader& in, DesignValues& design) {
    in.AtLeast(0, "BasicHintCostBucks", design.BasicHintCostBucks);
    in.AtLeast(0, "RocketHintCostBucks", design.RocketHintCostBucks);
    in.AtLeast(0, "BullseyeHintCostBucks", design.BullseyeHintCostBucks);
    in.AtLeast(0, "MaxGems", design.MaxGems);
    in.AtLeast(0, "DefaultMaxStamina", design.DefaultMaxStamina);
    // A batch or an interval of 0 is refused, whereas the costs and limits above may be 0.
    in.AtLeast(1, "StaminaBatchSize", design.StaminaBatchSize);
    in.AtLeast(1, "StaminaInterval", design.StaminaInterval);
    in.Optional("StaminaCost", design.StaminaCost);
    // `MaxStamina` has no key of its own in this file and starts out equal to the default, so this
    // must come after `DefaultMaxStamina` is read.
    design.MaxStamina = design.DefaultMaxStamina;
}

void ReadPuzzleRewards(DesignReader& in, DesignValues& design) {
    in.Optional("CoinsEarnedPerLevelConstant", design.CoinsEarnedPerLevelConstant);
    in.Optional("CoinsEarnedPerLevelPerLetter", design.CoinsEarnedPerLevelPerLetter);
    in.Optional("TargetWordReward", design.TargetWordReward);
    in.Optional("BonusWordReward", design.BonusWordReward);
    in.Optional("DailyBoxAmounts", design.DailyBoxAmounts);
    in.Optional("DailyPuzzleAmounts", design.DailyPuzzleAmounts);
    in.NonEmpty("DailyPuzzleStreakInfo", design.DailyPuzzleStreakInfo);
    // Both override lists keep their file order, and the lookups for a puzzle hand out its entries
    // in that order.
    in.Optional("LootOverrides", design.LootOverrides);
    in.Optional("HintOverrides", design.HintOverrides);
    in.Optional("CoinsPerBonusWord", design.CoinsPerBonusWord);
    in.Optional("NumberOfFreeCoins", design.NumberOfFreeCoins);
    in.Optional("LootPullRewardOrder", design.LootPullRewardOrder);
}

// These numbers are taken as written, with no bound and no comparison between them. A gate that is
// left out keeps its default.
void ReadLevelGates(DesignReader& in, DesignValues& design) {
    in.Optional("ShuffleUnlockPuzzleNumber", design.ShuffleUnlockPuzzleNumber);
    in.Optional("BasicHintUnlockLevel", design.BasicHintUnlockLevel);
    in.Optional("RocketHintUnlockLevel", design.RocketHintUnlockLevel);
    in.Optional("BullseyeHintUnlockLevel", design.BullseyeHintUnlockLevel);
    in.Optional("FreeCoinsLevelNumber", design.FreeCoinsLevelNumber);
    in.Optional("DictionaryFTUELevelNumber", design.DictionaryFTUELevelNumber);
    in.Optional("DictionaryFTUEWords", design.DictionaryFTUEWords);
    in.Optional("SurveyLevel", design.SurveyLevel);
    in.Optional("RateUsLevel", design.RateUsLevel);
    in.Optional("RateUsReaskNumberOfLevels", design.RateUsReaskNumberOfLevels);
    in.Optional("NotificationsPromptLevelNumber", design.NotificationsPromptLevelNumber);
    in.Optional("DailyBoxUnlockedLevel", design.DailyBoxUnlockedLevel);
    in.Optional("DailyPuzzleLevelRequirement", design.DailyPuzzleLevelRequirement);
}

void ReadGame(DesignReader& in, DesignValues& design) {
    in.NonEmpty("PuzzlesAssets", design.PuzzlesAssets);
    // The four helpers share this file's one reader, so their keys all sit at the top level of the
    // JSON and count as known together. Moving a key from one helper to another does not change
    // the file format.
    ReadNewPlayer(in, design);
    ReadCurrencies(in, design);
    ReadPuzzleRewards(in, design);
    ReadLevelGates(in, design);
    // The entries must be written in ascending `RequiredXp`, since the brain level lookups walk
    // them in list order and nothing sorts them.
    in.Optional("BrainLevelConfigs", design.BrainLevelConfigs);
    // File order only settles ties here, because the teasers are later sorted by unlock level.
    in.Optional("FeatureTeasers", design.FeatureTeasers);
    in.Optional("FeelGoodMessageTexts", design.FeelGoodMessageTexts);
    in.Optional("SurveyUrl", design.SurveyUrl);
    in.Optional("RateUsUrlAndroid", design.RateUsUrlAndroid);
    in.Optional("UpdateUrl", design.UpdateUrl);
}

void ReadFish(DesignReader& in, DesignValues& design) {
    // The first entry doubles as the default fish, so its position matters, and the list may not
    // be empty.
    in.NonEmpty("FishConfigs", design.FishConfigs);
    // The position in a price list is the number of consecutive buys. With prices 100, 150 and
    // 200, a count of 0 costs 100, and a count of 2 or more costs 200.
    in.NonEmpty("FishPriceRegularBucks", design.FishPriceRegularBucks);
    in.NonEmpty("FishPricePremiumBucks", design.FishPricePremiumBucks);
    in.Optional("MinimumFishForSelling", design.MinimumFishForSelling);
    // A fish colour may occur twice. Order then matters, as `BorderColorFor` takes the first entry
    // and `LastBorderColorFor` the last.
    in.Optional("FishBorderColors", design.FishBorderColors);
}

void ReadTanks(DesignReader& in, DesignValues& design) {
    in.NonEmpty("FishTankConfig", design.FishTankConfig);
}

void ReadQuests(DesignReader& in, DesignValues& design) {
    in.Optional("Objectives", design.Objectives);
    in.Optional("forcedObjectives", design.forcedObjectives);
    // To the reader these are plain texts, so they have to be recorded as objective ids by hand,
    // after the list is filled. An empty id fails at once, an unknown one only in
    // `DesignLinks::Check`.
    in.Uses(DesignKind::Objective, design.forcedObjectives);
    in.Optional("forcedObjectiveRewards", design.forcedObjectiveRewards);
    // One reward is drawn from each pool, so the number of pools sets the number of rewards: three
    // pools give three.
    in.Optional("randomObjectiveRewards", design.randomObjectiveRewards);
    in.Optional("unlockObjectivesLevel", design.unlockObjectivesLevel);
    in.AtLeast(0, "objectiveSlots", design.objectiveSlots);
    in.AtLeast(0, "objectiveCooldown", design.objectiveCooldown);
}

void ReadOffers(DesignReader& in, DesignValues& design) {
    in.Optional("StartInterstitialAdsLevelNumber", design.StartInterstitialAdsLevelNumber);
    in.Optional("StartBannerAdsLevelNumber", design.StartBannerAdsLevelNumber);
    in.Optional("ProgressionAdOfferUnlockLevel", design.ProgressionAdOfferUnlockLevel);
    in.Optional("WildAdOfferUnlockLevel", design.WildAdOfferUnlockLevel);
    in.AtLeast(0, "LevelsPerProgressionAdOffer", design.LevelsPerProgressionAdOffer);
    in.Optional("CoinsForLowEndAdOffer", design.CoinsForLowEndAdOffer);
    in.Optional("CoinsForHighEndAdOffer", design.CoinsForHighEndAdOffer);
    in.Optional("LowEndAdOfferBonusAmount", design.LowEndAdOfferBonusAmount);
    in.Optional("FirstIapConversionAmount", design.FirstIapConversionAmount);
    in.Optional("RemoveAdButtonHideSeconds", design.RemoveAdButtonHideSeconds);
    in.Optional("ForegroundAdThreshold", design.ForegroundAdThreshold);
    in.Optional("currencyIaps", design.currencyIaps);
    in.Optional("limitedTimerOffers", design.limitedTimerOffers);
    in.Optional("DailyOffers", design.DailyOffers);
    // This is the length of the rotation from which an offer's end is worked out, so it cannot be
    // 0.
    in.AtLeast(1, "SECONDS_PER_DAILYOFFER", design.SECONDS_PER_DAILYOFFER);
    // Zero or less means no end date. A positive value can only shorten the current offer period,
    // never lengthen it.
    in.Optional("DailyOffersEndDate", design.DailyOffersEndDate);
    in.Optional("AdUnits", design.AdUnits);
    in.Optional("adjustEvents", design.adjustEvents);
}

void ReadSpeed(DesignReader& in, std::string_view key, float& speed) {
    in.Optional(key, speed);
    in.Check(speed > 0, fmt::format("needs \"{}\" to be above 0", key));
}

void ReadEvents(DesignReader& in, DesignValues& design) {
    in.Optional("EventConfigs", design.EventConfigs);
    in.Optional("eventTimerBypassCostPerHour", design.eventTimerBypassCostPerHour);
    in.AtLeast(0, "EventStaminaCost", design.EventStaminaCost);
    in.Optional("EventStartingHints", design.EventStartingHints);
    in.Optional("OpponentImages", design.OpponentImages);
    in.Optional("OpponentLogicMapping", design.OpponentLogicMapping);
    ReadSpeed(in, "OpponentThinkSpeedMultiplier", design.OpponentThinkSpeedMultiplier);
    ReadSpeed(in, "OpponentDragSpeedMultiplier", design.OpponentDragSpeedMultiplier);
    ReadSpeed(in, "PlayerFishSpeedMultiplier", design.PlayerFishSpeedMultiplier);
    ReadSpeed(in, "OpponentFishSpeedMultiplier", design.OpponentFishSpeedMultiplier);
    in.Optional("BoardFishSpawns", design.BoardFishSpawns);
}

// A new design file needs a row here and a function of this signature. The rows run in order, but
// a file may name records from a later row, since ids are matched separately.
constexpr std::pair<const char*, void (*)(DesignReader&, DesignValues&)> Files[] = {
    {"design/game.json", ReadGame},     {"design/fish.json", ReadFish},     {"design/tanks.json", ReadTanks},
    {"design/quests.json", ReadQuests}, {"design/offers.json", ReadOffers}, {"design/events.json", ReadEvents},
};

}  // namespace

DesignValues DesignValues::Load(DesignLinks& links) {
    DesignValues design;
    for (const auto& [name, read] : Files) {
        // The reader only refers to the JSON, so `file` is a variable of its own that lasts for
        // the whole pass.
        const Json file = Assets::Get().ReadJson(name);
        DesignReader in(file, name, &links);
        read(in, design);
        // Nested records are checked for unknown keys as they are read, but the top-level object
        // is filled by a plain function and needs the check here. It must follow that call,
        // because a key becomes known by being read. Without it a misspelt key such as
        // "StartingCoin" would silently leave the default in place.
        in.RejectUnknownKeys();
    }
    return design;
}

}  // namespace quenzel
