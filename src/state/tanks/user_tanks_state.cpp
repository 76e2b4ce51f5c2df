/*
 * Loads and saves the player's tanks and fish, and decides which decoration or tank comes next.
 * Records that the design does not know go into separate lists on loading and rejoin the known
 * ones on saving. Progress runs in order: the selected tank's decorations come first, then the
 * next tank, whose purchase also brings its default fish.
 */
#include "state/tanks/user_tanks_state.h"

#include "base/json.h"
#include "base/log.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/saved_json.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

void ReadFish(const Json& saved, FishList& known, FishList& unknown) {
    for (const Json& entry : AsArray(saved)) {
        auto fish = std::make_shared<Fish>(entry);
        // Worked out before the move below, after which `fish` is empty.
        const bool isKnown = DesignInformation::Instance->FishConfigForId(fish->FishId);
        if (!isKnown) Log::Warning("A saved fish of the unknown species \"{}\" is set aside", fish->FishId);
        (isKnown ? known : unknown).push_back(std::move(fish));
    }
}

Json WriteFish(const FishList& known, const FishList& unknown) {
    Json saved = Json::array();
    for (const FishList* list : {&known, &unknown}) {
        for (const auto& fish : *list) {
            if (!fish->DoNotSave) saved.push_back(fish->AsJSONObject());
        }
    }
    return saved;
}

}  // namespace

UserTanksState::UserTanksState(const Json& saved) : PartialShellsEarned(AsDouble(Member(saved, "PSE"))) {
    const Json& tanks = AsArray(Member(saved, "T"));
    // The default first tank stays when the save holds none, so `AllTanks` is not left empty.
    if (!tanks.empty()) AllTanks.clear();
    for (int index = 0; index < Count(tanks); ++index) {
        const bool isKnown = IsIndexOf(DesignInformation::Instance->FishTankConfig, index);
        (isKnown ? AllTanks : unknownTanks).emplace_back(index, tanks[index]);
        // Older games kept the fish with their tanks.
        ReadFish(Member(tanks[index], "F"), Fish, unknownFish);
    }
    ReadFish(Member(saved, "F"), Fish, unknownFish);
    ReadFish(Member(saved, "IF"), InactiveFish, unknownInactiveFish);
    // The selection is not saved, so loading selects the newest known tank.
    SelectedTank = NumberOfTanks() - 1;
}

Json UserTanksState::AsJSONObject() const {
    Json saved = ObjectWithRoom(4);
    // A tank's place in the array is its index on loading, so the unknown ones, which have the
    // higher indexes, must follow the known.
    for (const auto* tanks : {&AllTanks, &unknownTanks}) {
        for (const TankState& tank : *tanks) saved["T"].push_back(tank.AsJSONObject());
    }
    saved["F"] = WriteFish(Fish, unknownFish);
    saved["IF"] = WriteFish(InactiveFish, unknownInactiveFish);
    // A whole number is written without a fraction.
    const int wholeShells = Saturate(PartialShellsEarned);
    // 12.0 is written as 12 and 12.5 stays as it is; a number beyond the range of `int` matches no
    // whole value and stays a double too.
    saved["PSE"] = wholeShells == PartialShellsEarned ? Json(wholeShells) : Json(PartialShellsEarned);
    return saved;
}

int UserTanksState::TotalDecos() const {
    int total = 0;
    for (const TankState& tank : AllTanks) total += tank.NumberOfDecos();
    return total;
}

int UserTanksState::GetTotalHappiness(bool includeHidden) const {
    const UserCurrency& earned = UserState::Instance->EarnedHappiness;
    return includeHidden ? earned.AllCurrency() : earned.Currency();
}

const DecoConfig* UserTanksState::GetNextDecoConfig() const {
    for (const DecoConfig& deco : CurrentTank().FishTankConfig().Decorations) {
        if (!CurrentTank().HasDeco(deco.Id)) return &deco;
    }
    return nullptr;
}

bool UserTanksState::CanAffordNextDeco() const {
    const DecoConfig* next = GetNextDecoConfig();
    return next && GetTotalHappiness(false) >= next->RequiredHappiness;
}

void UserTanksState::AddBoughtDeco(Deco deco, int tankIndex) {
    AllTanks.at(tankIndex == -1 ? SelectedTank : tankIndex).AddDeco(std::move(deco));
}

const FishTankConfig* UserTanksState::NextTankConfig() const {
    const auto& configs = DesignInformation::Instance->FishTankConfig;
    return NumberOfTanks() < Count(configs) ? &configs[NumberOfTanks()] : nullptr;
}

bool UserTanksState::CanAffordNextTank() const {
    // `IsNextTankForSale` is tested first because it rules out the null that `NextTankConfig`
    // gives once every tank is owned.
    return IsNextTankForSale() && GetTotalHappiness(false) >= NextTankConfig()->RequiredHappiness;
}

bool UserTanksState::TryBuyTank() {
    if (!CanAffordNextTank()) return false;
    SelectedTank = NumberOfTanks();
    AllTanks.emplace_back(SelectedTank);
    // Looks the tank up in `AllTanks`, so it must already have been appended.
    AddDefaultFishForTank(SelectedTank);
    // Its fish may raise the stamina maximum.
    UserState::Instance->ReCapCurrencies();
    return true;
}

bool UserTanksState::CanAffordEverything() const {
    // What is not for sale counts as affordable, so with everything owned this is true.
    return (!IsNextDecoForSale() || CanAffordNextDeco()) && (!IsNextTankForSale() || CanAffordNextTank());
}

}  // namespace quenzel
