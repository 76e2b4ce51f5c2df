/*
 * Shows the last bought item's reward and, when the box is opened, runs the callback taken from
 * the UX state before starting the animation.
 */
#include "progression/daily/daily_box_overlay.h"

#include "engine/audio/audio.h"
#include "state/helpers/orv_utils.h"
#include "ui/cells/loot_cell.h"

namespace quenzel {

void DailyBoxOverlay::Start() {
    UXState& ux = *UXState::Instance;
    BoughtItem = ux.LastBoughtItemInfo;
    if (!BoughtItem) return;
    if (BoughtItem->Reward) LootCell->Init(*BoughtItem->Reward);
    // Taken out of the shared state, so that it is not left there to run again.
    OnCollect = std::exchange(ux.OnYouBoughtGridSelected, nullptr);
}

void DailyBoxOverlay::OpenReward() {
    // The box and the button both lead here; only the first tap gets through.
    if (std::exchange(isOpened, true)) return;
    OnCollect();
    OrvUtils::SetAnimatorTrigger(Animator, "ShowReward");
}

void DailyBoxOverlay::BoxShake() {
    PlaySound("DailyBoxShake");
}

void DailyBoxOverlay::BoxOpened() {
    PlaySound("DailyBoxOpened");
}

}  // namespace quenzel
