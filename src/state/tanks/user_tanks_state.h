#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "state/tanks/fish.h"
#include "state/tanks/tank_state.h"

namespace quenzel {

/// The player's tanks, and the fish that all of them share. Nothing here saves unless it says so.
class UserTanksState {
public:
    using FishPtr = std::shared_ptr<quenzel::Fish>;

    /// The first tank, empty.
    UserTanksState() = default;
    explicit UserTanksState(const Json& saved);

    Json AsJSONObject() const;

    // Counting fish. Only active ones count.

    int NumberOfFish() const { return Count(Fish); }
    int TotalFish() const { return NumberOfFish(); }
    bool IsActive(const FishPtr& fish) const;
    int GetFishCount(const FishConfig& config) const;
    /// How many of its species were gained before it.
    int GetFishIndexWithinType(const FishPtr& fish) const;
    /// The fish that the player brings to a match.
    FishList GetTop5Fish() const;
    int GetPowerLevel() const { return Count(GetTop5Fish()); }
    /// Fish earn nothing.
    int GetTotalIncome() const { return 0; }
    /// The species that the shop would sell for so many shells.
    std::vector<const FishConfig*> GetPurchasableFish(int shells) const;

    // Gaining and losing fish

    /// These only append to a list.
    void AddFish(FishPtr fish) { Fish.push_back(std::move(fish)); }
    void AddInactiveFish(FishPtr fish) { InactiveFish.push_back(std::move(fish)); }

    /// Gains a fish that swims in the tank at once.
    void DoAddFish(const FishPtr& fish);
    void AddIapBoughtFish(const FishPtr& fish) { DoAddFish(fish); }
    void AddRewardedFish(const FishPtr& fish) { DoAddFish(fish); }
    void AddDefaultFishForTank(int tankIndex);

    /// Gains a fish that a reveal brings into the tank.
    void AddShopBoughtFish(const FishPtr& fish);
    /// The same, counting a pull. `UserState::TakeGachaFish` also takes its price.
    void AddGachaBoughtFish(const FishPtr& fish, bool isPremiumGacha);
    /// Pays, without testing the balance, gains the fish for a reveal and saves.
    FishPtr BuyFish(const FishConfig& config, bool isFree);

    /// The shells that `SellFish` would pay for it.
    int GetReleasePrice(const FishPtr& fish) const;
    /// The caller saves and tells the tank.
    void SellFish(FishPtr fish);
    void ActivateFish(FishPtr fish);
    void DeactivateFish(FishPtr fish);

    // The gacha. A spin gives a fish that is not owned yet, and changes nothing.

    FishPtr SpinFishGacha(bool acceptOverrides) const;
    FishPtr SpinPremiumFishGacha(bool acceptOverrides) const;
    static const PullPossibility& ChooseRandomReward(const std::vector<PullPossibility>& possibilities);

    // Feeding and boosts

    void FeedFish();
    /// With a fish given, only boosts for every fish or for one of its tags count.
    int GetBoostAmountForAction(std::string_view action, const quenzel::Fish* fish = nullptr) const;
    /// What the fish add to the maximum of a currency.
    int GetCapIncrease(CurrencyType kind) const;
    /// The free hints that a level starts with.
    int GetNumFishHints() const;
    int GetFishUpgradeCost(const quenzel::Fish& fish) const;

    // Tanks and decorations. Happiness unlocks them and is not spent.

    int NumberOfTanks() const { return Count(AllTanks); }
    TankState& CurrentTank() { return AllTanks.at(SelectedTank); }
    const TankState& CurrentTank() const { return AllTanks.at(SelectedTank); }
    const TankState& LastTank() const { return AllTanks.back(); }
    void SelectTank(int index) { SelectedTank = index; }
    int TotalDecos() const;
    int GetTotalHappiness(bool includeHidden) const;

    /// Null when the selected tank has them all.
    const DecoConfig* GetNextDecoConfig() const;
    bool IsNextDecoForSale() const { return GetNextDecoConfig() != nullptr; }
    bool CanAffordNextDeco() const;
    /// -1 stands for the selected tank.
    void AddBoughtDeco(Deco deco, int tankIndex = -1);

    /// Null when every tank is owned.
    const FishTankConfig* NextTankConfig() const;
    bool AllTanksOwned() const { return NextTankConfig() == nullptr; }
    bool IsNextTankForSale() const { return !IsNextDecoForSale() && !AllTanksOwned(); }
    bool CanAffordNextTank() const;
    bool CanBuyTank() const { return CanAffordNextTank(); }
    /// Adds the next tank with its fish, and selects it.
    bool TryBuyTank();
    /// Whether nothing that is on offer lacks happiness.
    bool CanAffordEverything() const;

    /// Never empty.
    std::vector<TankState> AllTanks{TankState(0)};
    /// In the order gained.
    FishList Fish;
    /// Owned, but put away.
    FishList InactiveFish;
    int SelectedTank = 0;
    double PartialShellsEarned = 0;

private:
    void Gain(const FishPtr& fish);

    // Saved records that this design has no place for. They take no part in the game, and are written back.
    FishList unknownFish;
    FishList unknownInactiveFish;
    std::vector<TankState> unknownTanks;
};

}  // namespace quenzel
