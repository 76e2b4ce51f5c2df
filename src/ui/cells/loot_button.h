#pragma once

#include <deque>

#include "engine/animation/animator.h"
#include "ui/motion/flyers.h"

namespace quenzel {

/// Shows rewards arriving one after another, faster when several wait.
class LootButton : public Component {
public:
    /// The callback runs when the reward has been shown. A reward without one is counted and not shown.
    void AnimateReward(const Reward& reward, Action callback);
    void PumpQueue();
    void OnAnimationComplete();
    void HurryUp();
    void SetSpeed();
    bool IsQueueEmpty() const { return Queue.empty(); }
    void SetStarterItems(int count) { StarterItems = count; }

    Ref<quenzel::Animator> Animator;
    Ref<FlyingReward> RewardImage;
    int NumberOfItemsReceived = 0;
    int StarterItems = 0;
    bool ReallyHurry = false;
    bool IsAnimating = false;

private:
    std::deque<std::pair<Reward, Action>> Queue;
};

/// A chest that rewards drop into.
LootButton& BuildLootButton(SceneObject& parent);

}  // namespace quenzel
