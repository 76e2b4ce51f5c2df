#pragma once

#include "ui/root/orv_window.h"

namespace quenzel {

struct FishConfig;

/// What the tank, the overlays and the widgets ask of the main menu. `UIManager::ActiveMenu` finds it.
class MenuScreen : public OrvWindow {
public:
    virtual bool IsUIHidden() const = 0;
    virtual bool IsSettingsActive() const = 0;
    /// Restarts the countdown to the idle pulse.
    virtual void DelayPulse() = 0;
    /// Shows the next prompt that is due, if any.
    virtual void TryShowOverlay() = 0;
    virtual void UpdateButtons() = 0;

    virtual void CheckForFishTooltips() = 0;
    virtual void CreateHappinessUI() = 0;
    virtual void UpdateHappinessWidget() = 0;
    virtual void DoBuyFish(const FishConfig& species) = 0;
    virtual void OnBuyFish() = 0;
    virtual void OnBuyFishPremium() = 0;

    virtual void StaminaChanged(int stamina) = 0;
    virtual void UpdateLimitedTimeButtons() = 0;
    virtual void OnPlayCampaign() = 0;
    virtual void UpdateEventUI() = 0;
};

}  // namespace quenzel
