#pragma once

#include "engine/animation/animator.h"

namespace quenzel {

/// Starts a pulse for attention when the player has done nothing for a while.
class IdleAnimator : public Component {
public:
    /// Stops the pulse and begins the wait anew.
    void DelayPulse();
    void SetIdle(bool idle);
    void SetPulseDisabled(bool disable);
    void SetPulse();

    float SecondsUntilPulse = 5;
    /// Its flag "IsIdling" follows the pulse, unless there is an `IdleCallback` to tell instead.
    Ref<quenzel::Animator> Animator;
    Callback<bool> IdleCallback;

private:
    Routine DelayThenPulse();

    bool pulseDisabled = false;
    bool isIdle = false;
    bool isPulsing = false;
};

}  // namespace quenzel
