/*
 * Moves fish between the player's lists, prices and draws new ones, and sums the boosts of the
 * active ones. A gacha pull takes two steps: a spin picks a fish without changing anything, then
 * `AddGachaBoughtFish` adds it and advances the selected tank's pull count, which leads to the
 * next scripted prize. Bought and rewarded fish pass through `Gain`, which refreshes the board
 * fish and reports the event; its callers then either put the fish in the tank or leave it
 * awaiting its reveal.
 */
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/orv_utils.h"
#include "state/player/user_state.h"
#include "state/quests/objective_events.h"
#include "state/rules_reporter.h"
#include "state/tanks/user_tanks_state.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

constexpr int BaseUpgradeCost = 1000;
constexpr int MaxUpgradeDiscountPercent = 99;

/// The design's own ids were checked when it was loaded.
std::shared_ptr<Fish> NewFish(std::string_view designId) {
    return std::make_shared<Fish>(*DesignInformation::Instance->FishConfigForId(designId));
}

std::shared_ptr<Fish> Spin(const std::vector<PullPossibility>& possibilities, const std::vector<std::string>& overrides,
                           int pulls, bool acceptOverrides) {
    // `pulls` is the number taken before this one: with two overrides, pulls 0 and 1 are scripted
    // and later ones are random.
    const bool isScripted = acceptOverrides && IsIndexOf(overrides, pulls);
    return NewFish(isScripted ? overrides[pulls] : UserTanksState::ChooseRandomReward(possibilities).ItemId);
}

template <class Applies>
int SumBoosts(const FishList& owned, std::string_view action, Applies appliesToTag) {
    int sum = 0;
    for (const auto& fish : owned) {
        for (const FishBoost& boost : fish->FishConfig().Boosts) {
            if (boost.Action == action && appliesToTag(boost.AffectedTag))
                sum = SaturatingAdd(sum, boost.BoostPercentage);
        }
    }
    return sum;
}

}  // namespace

bool UserTanksState::IsActive(const FishPtr& fish) const {
    return IsIn(Fish, fish);
}

int UserTanksState::GetFishCount(const FishConfig& config) const {
    return static_cast<int>(std::ranges::count(Fish, config.Id, &quenzel::Fish::FishId));
}

int UserTanksState::GetFishIndexWithinType(const FishPtr& fish) const {
    const auto position = std::ranges::find(Fish, fish);
    // Counts only up to the fish itself, so the third of its species gives 2. One that is not
    // active leaves `position` at the end, and all active fish of its species count.
    return static_cast<int>(std::ranges::count(Fish.begin(), position, fish->FishId, &quenzel::Fish::FishId));
}

FishList UserTanksState::GetTop5Fish() const {
    // All fish are equally strong, so the oldest go.
    return {Fish.begin(), Fish.begin() + std::min(NumberOfFish(), UXState::Instance->MaxFish)};
}

std::vector<const FishConfig*> UserTanksState::GetPurchasableFish(int shells) const {
    std::vector<const FishConfig*> purchasable;
    for (const FishConfig& config : DesignInformation::Instance->FishConfigs) {
        if (config.CostInBucks <= 0 && config.CostInShells() <= shells &&
            config.GetLockedState(*UserState::Instance) == FishConfig::FishShopLockedState::Unlocked) {
            purchasable.push_back(&config);
        }
    }
    return purchasable;
}

void UserTanksState::Gain(const FishPtr& fish) {
    Fish.push_back(fish);
    UserState::Instance->UpdateBoardFish();
    ObjectiveEvents::RegisterGotNewFish(fish->FishId);
}

void UserTanksState::DoAddFish(const FishPtr& fish) {
    Gain(fish);
    UserState::Instance->tank->AddFish(fish, false);
}

void UserTanksState::AddDefaultFishForTank(int tankIndex) {
    for (const std::string& id : AllTanks.at(tankIndex).FishTankConfig().DefaultFish) {
        const FishPtr fish = NewFish(id);
        // Skips `Gain`, so starting fish raise no new-fish event and do not refresh the board fish
        // here.
        Fish.push_back(fish);
        UserState::Instance->tank->AddFish(fish, false);
    }
}

void UserTanksState::AddShopBoughtFish(const FishPtr& fish) {
    Gain(fish);
    UserState::Instance->tank->FishAwaitsReveal(fish);
}

void UserTanksState::AddGachaBoughtFish(const FishPtr& fish, bool isPremiumGacha) {
    int& pulls = isPremiumGacha ? CurrentTank().PremiumPulls : CurrentTank().Pulls;
    pulls = SaturatingAdd(pulls, 1);
    AddShopBoughtFish(fish);
}

UserTanksState::FishPtr UserTanksState::BuyFish(const FishConfig& config, bool isFree) {
    // A free fish is charged and reported as 0 `DailyPuzzlesComplete`; otherwise a buck price
    // above 0 takes precedence over shells.
    const auto [kind, cost] = isFree                   ? std::pair(CurrencyType::DailyPuzzlesComplete, 0)
                              : config.CostInBucks > 0 ? std::pair(CurrencyType::Buck, config.CostInBucks)
                                                       : std::pair(CurrencyType::Shell, config.CostInShells());
    UserState& user = *UserState::Instance;
    user.AddCurrency(SaturatingSubtract(0, cost), kind);

    const auto fish = std::make_shared<quenzel::Fish>(config);
    AddShopBoughtFish(fish);
    Reporter().TrackBuyFish(user, config, kind, cost);
    // Comes last so that one save holds both the payment and the fish.
    user.SaveState();
    return fish;
}

int UserTanksState::GetReleasePrice(const FishPtr& fish) const {
    const FishConfig& config = fish->FishConfig();
    // Priced as if the fish were already gone: with three active, this one included, the count is
    // 2. The halving drops an odd shell.
    return config.ComputeCostInShells(GetFishCount(config) - (IsActive(fish) ? 1 : 0)) / 2;
}

void UserTanksState::SellFish(FishPtr fish) {
    // `fish` is a copy, which keeps it alive for the steps below once the lists let go. One found
    // in neither list returns here, so a second sale pays nothing.
    if (std::erase(Fish, fish) + std::erase(InactiveFish, fish) == 0) return;
    UserState& user = *UserState::Instance;
    user.UpdateBoardFish();
    ObjectiveEvents::RegisterFishSold(*fish);
    user.Shells.AddCurrency(fish->SellPriceShells());
    Reporter().TrackFishReleased(user, *fish);
}

void UserTanksState::ActivateFish(FishPtr fish) {
    if (std::erase(InactiveFish, fish) > 0) Fish.push_back(std::move(fish));
}

void UserTanksState::DeactivateFish(FishPtr fish) {
    if (std::erase(Fish, fish) == 0) return;
    InactiveFish.push_back(fish);
    UserState::Instance->tank->FishWasRemoved(fish);
}

UserTanksState::FishPtr UserTanksState::SpinFishGacha(bool acceptOverrides) const {
    const FishTankConfig& config = CurrentTank().FishTankConfig();
    return Spin(config.PullPossibilities, config.PullOverrrides, CurrentTank().Pulls, acceptOverrides);
}

UserTanksState::FishPtr UserTanksState::SpinPremiumFishGacha(bool acceptOverrides) const {
    const FishTankConfig& config = CurrentTank().FishTankConfig();
    const int pulls = CurrentTank().PremiumPulls;
    return Spin(config.PremiumPullPossibilities, config.PremiumPullOverrrides, pulls, acceptOverrides);
}

const PullPossibility& UserTanksState::ChooseRandomReward(const std::vector<PullPossibility>& possibilities) {
    // An empty list throws here. The first entry is also the answer when no offer below is taken.
    const PullPossibility* chosen = &possibilities.at(0);
    RunningChoice choice;
    for (const PullPossibility& possibility : possibilities) {
        const FishConfig* config = DesignInformation::Instance->FishConfigForId(possibility.ItemId);
        // A species that is unknown or has an empty `Template` is never offered, so its weight has
        // no part in the draw. Each accepted offer replaces the one before.
        if (config && !config->Template.empty() && choice.Offer(possibility.weight)) chosen = &possibility;
    }
    return *chosen;
}

void UserTanksState::FeedFish() {
    for (const FishPtr& fish : Fish) fish->WasFed();
}

int UserTanksState::GetBoostAmountForAction(std::string_view action, const quenzel::Fish* fish) const {
    return SumBoosts(Fish, action, [fish](const std::string& tag) {
        // Without a fish each boost for the action counts, tagged or not; with one, an untagged
        // boost still counts.
        return !fish || tag.empty() || fish->FishConfig().ContainsTag(tag);
    });
}

int UserTanksState::GetCapIncrease(CurrencyType kind) const {
    return SumBoosts(Fish, "Increase", [name = NameOf(kind)](const std::string& tag) { return tag == name; });
}

int UserTanksState::GetNumFishHints() const {
    return GetBoostAmountForAction("Hint");
}

int UserTanksState::GetFishUpgradeCost(const quenzel::Fish& fish) const {
    const int discount = std::min(GetBoostAmountForAction("Upgrade", &fish), MaxUpgradeDiscountPercent);
    // A discount of 25 gives (100 - 25) * 1000 / 100 = 750. The cap of 99 keeps the cost from
    // falling below 10.
    return SaturatingMultiply(SaturatingSubtract(100, discount), BaseUpgradeCost) / 100;
}

}  // namespace quenzel
