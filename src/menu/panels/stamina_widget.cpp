/*
 * Drives the stamina button, its countdown and a tooltip that hides itself. StaminaChanged sets
 * the state from a new balance, and taps toggle the tooltip. A flag shared by the routines blocks
 * unforced changes during a transition.
 */
#include "menu/panels/stamina_widget.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "menu/shorthands.h"
#include "state/design/design_information.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {
namespace {

constexpr float TransitionSeconds = 0.25f;
constexpr float ShownSeconds = 3.5f;

}  // namespace

void StaminaWidget::StaminaChanged(int value) {
    const bool isFull = value >= DesignInformation::Instance->MaxStamina;
    // The extra 1 ends the countdown just after the point is due, so that reading the balance then
    // can credit it.
    if (!isFull) staminaTimer->EndTime = User().NextStaminaTime + 1;
    staminaBtn->SetInteractable(!isFull);
    StaminaAnimator->SetBool("IsFull", isFull);
    SetStaminaTooltipVisible(value == 0, true);
}

// Reading the balance credits what has come back, which in turn reports the change.
void StaminaWidget::StaminaLabelFinished() {
    User().GetCurrency(CurrencyType::Stamina);
}

void StaminaWidget::OnStaminaTapped() {
    if (User().GetCurrency(CurrencyType::Stamina) == 0) return UI().ShowOverlay(OverlayType::RefillStamina);
    SetStaminaTooltipVisible(!staminaTooltipAnimator->GetBool("Visible"), false);
}

void StaminaWidget::SetStaminaTooltipVisible(bool visible, bool force) {
    if (staminaTooltipTransitioning && !force) return;
    // This drops a pending auto-hide, which could otherwise close a tooltip that was just
    // reopened.
    StopRoutines();
    staminaTooltipAnimator->SetBool("Visible", visible);
    Run(SetStaminaTransition());
}

Routine StaminaWidget::SetStaminaTransition() {
    staminaTooltipTransitioning = true;
    co_await Seconds(TransitionSeconds);
    staminaTooltipTransitioning = false;
    // With stamina left, the tooltip hides 0.25 + 3.5 = 3.75 seconds after it was asked for. At
    // zero it stays up.
    if (staminaTooltipAnimator->GetBool("Visible") && User().Stamina.Currency() > 0) Run(AutoHideStaminaTT());
}

Routine StaminaWidget::AutoHideStaminaTT() {
    co_await Seconds(ShownSeconds);
    SetStaminaTooltipVisible(false, false);
}

}  // namespace quenzel
