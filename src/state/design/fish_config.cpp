/*
 * Reads the fish records and works out what the shop shows about a fish: its price, whether it can
 * be bought, its tags and its special abilities. Price and lock state are not stored but computed
 * on each call from the design values and from what the player owns. The name and description of a
 * special follow one rule of choice, so they must be changed together.
 */
#include "state/design/fish_config.h"

#include "engine/resources/localisation.h"
#include "state/design/design_information.h"
#include "state/design/design_reader.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"

namespace quenzel {

void FishBoost::Read(DesignReader& in) {
    in.Optional("Name", Name);
    in.Optional("description", description);
    in.Required("BoostPercentage", BoostPercentage);
    in.Optional("AffectedTag", AffectedTag);
    in.Required("Action", Action);
}

// Puts the percentage into the text. `SpecialDescription` relies on this for boosts, whereas a
// reward generator's text is given as written.
std::string FishBoost::Description() const {
    return FillIn(description, BoostPercentage);
}

void FishRewardGenerator::Read(DesignReader& in) {
    in.Optional("Name", Name);
    in.Optional("description", description);
    // At least 1, as an interval of zero days would have no meaning.
    in.AtLeast(1, "DayInterval", DayInterval);
    in.Required("reward", reward);
    in.Optional("incomeMultiple", incomeMultiple);
}

void FishBorderColor::Read(DesignReader& in) {
    in.Required("fishColor", fishColor);
    in.Required("uiColor", uiColor);
}

void FishConfig::Read(DesignReader& in) {
    in.Required("Id", Id);
    // Announces the id as a fish, for the records that refer to it with `Uses`.
    in.Defines(DesignKind::Fish, Id);
    // These defaults need the `Id` and must be set before the optional keys are read, or they
    // would overwrite them. The id "cod" gives the name and template "cod" and the image
    // "fish/cod"; a "Name" key then replaces the name alone.
    Name = Template = Id;
    Image = "fish/" + Id;
    in.Optional("Name", Name);
    in.Optional("YouGotAOverride", YouGotAOverride);

    in.Optional("ShowInShop", ShowInShop);
    in.AtLeast(0, "FishLimit", FishLimit);
    in.Optional("ShopSortOrder", ShopSortOrder);
    in.Optional("CostListInShells", CostListInShells);
    in.Optional("CostMultiplier", CostMultiplier);
    in.Optional("CostInBucks", CostInBucks);
    in.AtLeast(0, "TankLockedIndex", TankLockedIndex);
    in.AtLeast(0, "PuzzleLockedIndex", PuzzleLockedIndex);

    in.Picture("Image", Image);
    in.Picture("MarketingImage", MarketingImage);
    in.Picture("MarketingBackgroundImage", MarketingBackgroundImage);
    in.Optional("MarketingTextColor", MarketingTextColor);
    in.Picture("fishTileImage", fishTileImage);
    in.Picture("flyingFishImage", flyingFishImage);

    in.Optional("Template", Template);
    in.Optional("RevealCameraDist", RevealCameraDist);
    in.Optional("DoesSchooling", DoesSchooling);
    in.Optional("SchoolingPartner", SchoolingPartner);
    in.Uses(DesignKind::Fish, SchoolingPartner);

    in.Optional("PrimaryType", PrimaryType);
    in.Optional("Color", Color);
    in.Optional("AdditionalTags", AdditionalTags);
    in.Optional("Boosts", Boosts);
    in.Optional("RewardGenerators", RewardGenerators);
}

// The price of the next one, given how many of this fish the player's tanks hold.
int FishConfig::CostInShells() const {
    return ComputeCostInShells(UserState::Instance->UserTanksState.GetFishCount(*this));
}

// The list gives the first prices, and beyond it the last one grows by the multiplier. With {100,
// 200} and 1.5, owning 0, 1, 2, 3 and 4 costs 100, 200, 200, 300 and 450.
int FishConfig::ComputeCostInShells(int alreadyOwned) const {
    // No list means a price of 0 in shells, and leaves no entry to look up below.
    if (CostListInShells.empty()) return 0;
    int cost = EntryOrLast(CostListInShells, alreadyOwned);
    for (int owned = Count(CostListInShells); owned < alreadyOwned; ++owned) {
        // Rounds up at every step, not once at the end: 10 at 1.25 becomes 13 and then 17, not 16.
        // `Saturate` keeps a growing price within the range of an int.
        cost = Saturate(std::ceil(static_cast<float>(cost) * CostMultiplier));
    }
    return cost;
}

// The order of the tests decides which reason is reported: a fish locked by both tank and puzzle
// counts as `TankLocked`.
FishConfig::FishShopLockedState FishConfig::GetLockedState(const UserState& user) const {
    using enum FishShopLockedState;
    // A fish tied to a tank that the design does not have could never be unlocked, so it is
    // hidden.
    if (!ShowInShop || TankLockedIndex >= Count(DesignInformation::Instance->FishTankConfig)) return LockedNoShow;
    // The index counts from 0, so index 2 needs three tanks.
    if (TankLockedIndex >= user.UserTanksState.NumberOfTanks()) return TankLocked;
    if (user.CurrentProgressionLevelIndex < PuzzleLockedIndex) return PuzzleLocked;
    // With a `FishLimit` of 0 this gives `AllOwned` even to a player who has none.
    return user.UserTanksState.GetFishCount(*this) < FishLimit ? Unlocked : AllOwned;
}

// The type and colour come first and are included even when empty.
std::vector<std::string> FishConfig::Tags() const {
    std::vector tags{PrimaryType, Color};
    tags.insert(tags.end(), AdditionalTags.begin(), AdditionalTags.end());
    return tags;
}

// Tests the same tags as `Tags` without building the list, so the two must stay in step.
bool FishConfig::ContainsTag(std::string_view tag) const {
    return tag == PrimaryType || tag == Color || IsIn(AdditionalTags, tag);
}

// The first boost wins over any reward generator; a fish with neither gives an empty text.
std::string FishConfig::SpecialName() const {
    if (!Boosts.empty()) return Boosts.front().Name;
    return RewardGenerators.empty() ? "" : RewardGenerators.front().Name;
}

// Chooses as `SpecialName` does, so that both speak of the same special.
std::string FishConfig::SpecialDescription() const {
    if (!Boosts.empty()) return Boosts.front().Description();
    return RewardGenerators.empty() ? "" : RewardGenerators.front().description;
}

// Boosts come before generators, in the order of the file. One without a "Name" still takes its
// place between the commas.
std::string FishConfig::AllSpecialNames() const {
    std::vector<std::string> names;
    for (const FishBoost& boost : Boosts) names.push_back(boost.Name);
    for (const FishRewardGenerator& generator : RewardGenerators) names.push_back(generator.Name);
    return Join(names, ", ");
}

}  // namespace quenzel
