/*
 * Decides which of a tank's decorations show, matching each place by its index to the tank's
 * design and then asking the player's tank for that design's id.
 */
#include "tanks/aquarium/single_fish_tank.h"

#include "state/player/user_state.h"

namespace quenzel {

// Anything that can't be looked up counts as not owned: no user state yet, a tank beyond the
// player's list, or a place beyond the design's decorations.
bool SingleFishTank::IsOwned(int decoration) const {
    if (!UserState::Instance) return false;
    const std::vector<TankState>& tanks = UserState::Instance->UserTanksState.AllTanks;
    if (TankIndex >= Count(tanks)) return false;
    const std::vector<DecoConfig>& designed = tanks[TankIndex].FishTankConfig().Decorations;
    return decoration < Count(designed) && tanks[TankIndex].HasDeco(designed[decoration].Id);
}

void SingleFishTank::EnableDecorations() {
    for (int i = 0; i < Count(Decorations); ++i) Decorations[i]->DecoObject->SetActive(IsOwned(i));
}

void SingleFishTank::ShowAllDecorations(bool show) {
    for (const Ref<Decoration>& decoration : Decorations) decoration->DecoObject->SetActive(show);
}

}  // namespace quenzel
