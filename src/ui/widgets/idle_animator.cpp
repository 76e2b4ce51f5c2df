/*
 * Combines the idle wait with a separate off switch, and reports the resulting pulse to the
 * callback or animator.
 */
#include "ui/widgets/idle_animator.h"

#include "state/helpers/orv_utils.h"

namespace quenzel {

void IdleAnimator::DelayPulse() {
    // An earlier wait left running would start the pulse too soon.
    StopRoutines();
    Run(DelayThenPulse());
}

Routine IdleAnimator::DelayThenPulse() {
    SetIdle(false);
    co_await Seconds(SecondsUntilPulse);
    SetIdle(true);
}

void IdleAnimator::SetIdle(bool idle) {
    isIdle = idle;
    SetPulse();
}

void IdleAnimator::SetPulseDisabled(bool disable) {
    pulseDisabled = disable;
    SetPulse();
}

void IdleAnimator::SetPulse() {
    const bool pulsing = isIdle && !pulseDisabled;
    // Only a change is passed on.
    if (std::exchange(isPulsing, pulsing) == pulsing) return;
    if (IdleCallback) {
        IdleCallback(pulsing);
    } else {
        OrvUtils::SetAnimatorBool(Animator, "IsIdling", pulsing);
    }
}

}  // namespace quenzel
