/*
 * Builds the description of a fish that a reveal shows, and gives access to the auto-start flag
 * kept in `UXState`. A gacha prize starts from the plain description and adds the picker and
 * special texts.
 */
#include "state/ux_state.h"

#include "state/design/design_information.h"
#include "state/player/user_state.h"

namespace quenzel {

BoughtItemInfo BoughtItemInfo::ForFish(std::shared_ptr<Fish> fish) {
    const FishConfig& config = fish->FishConfig();
    BoughtItemInfo info(config.Name, config.Image, false, true);
    info.Type = ItemType::Fish;
    info.YouGotAOverride = config.YouGotAOverride;
    info.ItemColor = DesignInformation::Instance->BorderColorFor(config).value_or(info.ItemColor);
    // `config` belongs to the design, not to the fish, so it stays valid after this move.
    info.FishObject = std::move(fish);
    return info;
}

BoughtItemInfo BoughtItemInfo::ForGachaPrize(std::shared_ptr<Fish> fish) {
    BoughtItemInfo info = ForFish(std::move(fish));
    // Read through `info`, as `fish` was moved from above.
    const FishConfig& config = info.FishObject->FishConfig();
    info.ShowPicker = true;
    info.PrimaryTypeText = config.PrimaryType;
    info.SpecialText = config.SpecialName();
    info.SpecialDescription = config.SpecialDescription();
    return info;
}

bool PuzzleAutoStart::AutoStart() {
    return UXState::Instance->autoStart;
}

void PuzzleAutoStart::SetAutoStart(bool autoStart) {
    UXState::Instance->autoStart = autoStart;
}

bool PuzzleAutoStart::HaveNewEvents() {
    const UserState& user = *UserState::Instance;
    // Counts only unlocked species priced in shells.
    return !user.UserTanksState.GetPurchasableFish(user.Shells.Currency()).empty();
}

}  // namespace quenzel
