/*
 * Plays queued rewards one at a time. `AnimateReward` appends and starts the pump if it is idle,
 * the pump triggers the drop, and the end of that clip calls `OnAnimationComplete`, which removes
 * the entry and pumps again.
 */
#include "ui/cells/loot_button.h"

#include "state/helpers/orv_utils.h"

namespace quenzel {

void LootButton::AnimateReward(const Reward& reward, Action callback) {
    Queue.emplace_back(reward, std::move(callback));
    SetSpeed();
    if (!IsAnimating) PumpQueue();
}

void LootButton::PumpQueue() {
    if (Queue.empty()) return;
    const auto& [reward, callback] = Queue.front();
    if (!callback) return OnAnimationComplete();
    IsAnimating = true;
    RewardImage->SetReward(reward);
    OrvUtils::SetAnimatorTrigger(Animator, "ShowReward");
}

void LootButton::OnAnimationComplete() {
    if (Queue.empty()) return;
    // Copied because `pop_front` destroys the entry. After a drop, the callback runs with
    // `IsAnimating` still set, so a reward that it adds only joins the queue, and the pump below
    // starts it.
    const Action callback = Queue.front().second;
    Queue.pop_front();
    ++NumberOfItemsReceived;
    callback();
    IsAnimating = false;
    PumpQueue();
    SetSpeed();
}

void LootButton::HurryUp() {
    ReallyHurry = true;
    SetSpeed();
}

void LootButton::SetSpeed() {
    // The last reward of a rush keeps the rush's speed.
    if (!ReallyHurry && Queue.size() == 1) return;
    // Two rewards added to an idle button: the first plays at the speed already set, the second
    // raises it to 2, and it returns to 1 once both are done.
    OrvUtils::SetAnimatorFloat(Animator, "Speed", ReallyHurry ? 4 : Queue.empty() ? 1 : 2);
}

}  // namespace quenzel
