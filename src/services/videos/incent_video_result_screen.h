#pragma once

#include "engine/ui/text.h"
#include "state/player/currency_type.h"

namespace quenzel {

/// Tells how a video went, and flies its reward into the balance.
class IncentVideoResultScreen : public Component {
public:
    enum class IncentViewMode { Error, Success };

    void Init(IncentViewMode mode, Action closeCallback);
    void Close();
    /// It may go with its window, and must not leave the reward hidden.
    void OnDestroy() override { Unhide(amountToUnhide); }

    /// What the icons fly to.
    Ref<SceneObject> userCoins, userStamina;
    Ref<SceneObject> errorState, successState, gemGroup, staminaGroup;
    Ref<Text> title;

private:
    Routine FlyIn(int amount);
    void OnIconLanded();
    void Unhide(int amount);

    CurrencyType currency = CurrencyType::Buck;
    int amountToUnhide = 0;
    Action callback;
};

IncentVideoResultScreen& BuildIncentVideoResultScreen(SceneObject& parent);

}  // namespace quenzel
