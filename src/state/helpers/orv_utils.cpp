/*
 * Forwards triggers and parameters to an animator only while it can take them, so callers need no
 * checks of their own. A skipped call is not kept for later: whoever enables the animator
 * afterwards must set the value again.
 */
#include "state/helpers/orv_utils.h"

#include "engine/animation/animator.h"

namespace quenzel::OrvUtils {
namespace {

bool IsRunning(const Ref<Animator>& animator) {
    // The reference is tested first, so a missing animator is never asked for its state.
    return animator && animator->IsActiveAndEnabled();
}

}  // namespace

void SetAnimatorTrigger(const Ref<Animator>& animator, std::string_view name) {
    if (IsRunning(animator)) animator->SetTrigger(name);
}

void SetAnimatorBool(const Ref<Animator>& animator, std::string_view name, bool value) {
    if (IsRunning(animator)) animator->SetBool(name, value);
}

void SetAnimatorInt(const Ref<Animator>& animator, std::string_view name, int value) {
    if (IsRunning(animator)) animator->SetInt(name, value);
}

void SetAnimatorFloat(const Ref<Animator>& animator, std::string_view name, float value) {
    if (IsRunning(animator)) animator->SetFloat(name, value);
}

}  // namespace quenzel::OrvUtils
