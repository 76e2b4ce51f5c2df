#pragma once

#include "engine/scene/scene_object.h"

namespace quenzel {

class Animator;
class Button;
class LimitedTimeFormatter;

/// The stamina counter's button, and its tooltip with the time until the next point.
class StaminaWidget : public Component {
public:
    void StaminaChanged(int value);
    void OnStaminaTapped();
    void StaminaLabelFinished();
    /// Without `force` it is ignored while the tooltip is coming or going.
    void SetStaminaTooltipVisible(bool visible, bool force);

    Ref<LimitedTimeFormatter> staminaTimer;
    Ref<Animator> staminaTooltipAnimator, StaminaAnimator;
    Ref<Button> staminaBtn;

private:
    Routine SetStaminaTransition();
    Routine AutoHideStaminaTT();

    bool staminaTooltipTransitioning = false;
};

}  // namespace quenzel
