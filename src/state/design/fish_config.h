#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "state/player/reward.h"

namespace quenzel {

class UserState;

/// What owning a fish does for the player.
struct FishBoost {
    void Read(DesignReader& in);
    /// `description` with the amount in place of "{0}".
    std::string Description() const;

    std::string Name;
    std::string description;
    int BoostPercentage = 0;
    /// The fish tag or currency name that it applies to; empty for every fish.
    std::string AffectedTag;
    /// "Increase", "Hint" or "Upgrade".
    std::string Action;
};

/// A reward that a fish yields every so many days.
struct FishRewardGenerator {
    void Read(DesignReader& in);

    std::string Name;
    std::string description;
    int DayInterval = 1;
    Reward reward;
    /// Above 0, the generator pays a multiple of the fish income in place of `reward`, and there is no such income.
    int incomeMultiple = 0;
};

/// A species. Pictures are ids; an empty one stands for none.
struct FishConfig {
    QUENZEL_NESTED_ENUM(FishShopLockedState, Unlocked, PuzzleLocked, TankLocked, LockedNoShow, AllOwned);

    void Read(DesignReader& in);

    /// The shell price of the player's next fish of this species.
    int CostInShells() const;
    int ComputeCostInShells(int alreadyOwned) const;
    int SellPriceShells() const { return CostInShells() / 2; }
    /// Fish add nothing to happiness.
    int Happiness() const { return 0; }
    FishShopLockedState GetLockedState(const UserState& user) const;

    std::vector<std::string> Tags() const;
    bool ContainsTag(std::string_view tag) const;

    const std::string& FishTileImage() const { return fishTileImage.empty() ? Image : fishTileImage; }
    const std::string& FlyingFishImage() const { return flyingFishImage.empty() ? FishTileImage() : flyingFishImage; }
    const std::string& GetImageForGachaCarousel() const { return MarketingImage.empty() ? Image : MarketingImage; }

    /// Of the first boost, or else of the first reward generator.
    std::string SpecialName() const;
    std::string SpecialDescription() const;
    std::string AllSpecialNames() const;

    std::string Id;
    std::string Name;
    /// Replaces the heading of the reveal.
    std::string YouGotAOverride;

    bool ShowInShop = true;
    /// How many the shop sells to one player.
    int FishLimit = MaxInt;
    int ShopSortOrder = 0;
    /// The prices of the first, second, ... fish. Beyond the list they grow by `CostMultiplier`.
    std::vector<int> CostListInShells;
    float CostMultiplier = 1;
    /// Above 0, it is sold for bucks instead.
    int CostInBucks = 0;
    /// The tank to own and the level index to reach before it is offered.
    int TankLockedIndex = 0;
    int PuzzleLockedIndex = 0;

    std::string Image;
    std::string MarketingImage;
    std::string MarketingBackgroundImage;
    quenzel::Color MarketingTextColor = quenzel::Color::Hex(0x12355b);
    std::string fishTileImage;
    std::string flyingFishImage;

    /// The id of the swimming fish's template. A gacha never draws a species that has none.
    std::string Template;
    /// How far from the front of the tank a new fish is presented.
    float RevealCameraDist = 0;
    bool DoesSchooling = false;
    /// The species that it schools with; empty for its own.
    std::string SchoolingPartner;

    std::string PrimaryType = "Fish";
    std::string Color = "Red";
    std::vector<std::string> AdditionalTags;
    std::vector<FishBoost> Boosts;
    std::vector<FishRewardGenerator> RewardGenerators;
};

/// The colour of borders and labels for fish whose `Color` has this name.
struct FishBorderColor {
    void Read(DesignReader& in);

    std::string fishColor;
    Color uiColor;
};

}  // namespace quenzel
