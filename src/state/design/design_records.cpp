/*
 * Fills the design records from JSON, with one `Read` per record that names its keys, and makes
 * the weighted draw from a reward pool. An optional key that is missing leaves the member's
 * default. The reader rejects keys that `Read` did not ask for, so a new field needs its line here
 * before a design file can carry it.
 */
#include "state/design/design_records.h"

#include "state/design/daily_offer.h"
#include "state/design/design_reader.h"
#include "state/helpers/lists.h"
#include "state/helpers/orv_utils.h"

namespace quenzel {

void PlayerPortrait::Read(DesignReader& in) {
    in.Required("id", id);
    in.Picture("portrait", portrait);
    in.Picture("portraitFrown", portraitFrown);
}

// `teaserText` and `levelUnlocked` are not read, because `DesignInformation::SortTeasers` works
// them out; a file that sets them is refused.
void TeaserConfig::Read(DesignReader& in) {
    in.Required("type", type);
    in.Optional("title", title);
    in.Picture("teaserImage", teaserImage);
}

void BrainLevelConfig::Read(DesignReader& in) {
    in.Required("Name", Name);
    in.Optional("RequiredXp", RequiredXp);
    in.Optional("RewardsForReaching", RewardsForReaching);
}

void LootOverride::Read(DesignReader& in) {
    in.Required("ProgressionLevel", ProgressionLevel);
    in.Required("Reward", Reward);
}

void HintOverride::Read(DesignReader& in) {
    in.Required("ProgressionLevel", ProgressionLevel);
    in.Required("word", word);
    in.Required("index", index);
    // Needs both fields, so it follows their reads. For a word of three letters the indexes 0 to 2
    // pass and 3 fails.
    in.Check(IsIndexOf(word, index), "has an \"index\" outside its word");
}

void DailyPuzzleStreakInfo::Read(DesignReader& in) {
    in.AtLeast(1, "Requirement", Requirement);
    in.Required("Rewards", Rewards);
    in.Optional("RewardDescription", RewardDescription);
    in.Picture("RewardIcon", RewardIcon);
}

void RewardList::Read(DesignReader& in) {
    in.Required("rewards", rewards);
}

void RewardPossibility::Read(DesignReader& in) {
    in.AtLeast(0, "weight", weight);
    in.Required("reward", reward);
}

void RewardPool::Read(DesignReader& in) {
    // `Draw` starts from the first possibility, so an empty pool must be refused here.
    in.NonEmpty("rewardPossibilities", rewardPossibilities);
}

// Makes a single pass in which a later possibility may replace the current choice. With weights 1
// and 3, the second is the result three times in four. The returned reference points into the
// pool.
const Reward& RewardPool::Draw() const {
    const Reward* chosen = &rewardPossibilities.front().reward;
    RunningChoice choice;
    for (const RewardPossibility& possibility : rewardPossibilities) {
        if (choice.Offer(possibility.weight)) chosen = &possibility.reward;
    }
    return *chosen;
}

void CurrencyBasedIAP::Read(DesignReader& in) {
    in.Required("iapId", iapId);
    in.Optional("name", name);
    in.Optional("packageType", packageType);
    in.Optional("costType", costType);
    in.AtLeast(0, "costAmount", costAmount);
    in.Optional("discountAmount", discountAmount);
    in.Optional("isIncomeMultiplier", isIncomeMultiplier);
    in.NonEmpty("rewards", rewards);
}

void DailyOffer::Read(DesignReader& in) {
    in.Required("DailyOfferId", DailyOfferId);
    in.Required("IapId", IapId);
    in.Optional("ShopCell", ShopCell);
    in.Optional("InterstitialOverlay", InterstitialOverlay);
    in.AtLeast(0, "InterstitialWeight", InterstitialWeight);
}

void TrackingParamValues::Read(DesignReader& in) {
    in.Required("param", param);
    in.Required("value", value);
}

void AdjustTrackingHook::Read(DesignReader& in) {
    in.Required("eventType", eventType);
    in.Optional("paramValues", paramValues);
    in.Required("adjustEvent", adjustEvent);
    in.Optional("onlyOnce", onlyOnce);
}

}  // namespace quenzel
