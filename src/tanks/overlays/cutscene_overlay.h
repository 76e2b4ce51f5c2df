#pragma once

#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {

/// Lies over the tank while a decoration grows in, a new fish arrives or happiness counts up. It plays whatever is put
/// into `UXState::CutsceneTrigger`, and its clips hand the work to the tank.
class CutsceneOverlay : public FTUEOverlay {
public:
    /// The seconds that happiness takes to fly to the widget and count up.
    static constexpr float AnimateIncomeDuration = 3.5f;

    /// With no trigger pending it closes at once.
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    void Update() override;
    void OnClose() override;

    void OnDecoBoughtTriggered();
    void OnBuyFishTriggered();
    void OnUpgradeTriggered();
    void OnShowIncome();
    void OnTickupIncome();

    void CreateHappinessUI();
    void UpdateHappinessWidget(float happinessAmount);
    void ResetHappinessWidget();
    Routine TickDownHappiness(int oldHappiness, int newHappiness, float duration);

    Ref<ProgressBarController> HappinessProgressBar;
    Ref<quenzel::Animator> HappinessProgressBarAnimator;
    Ref<Text> HappinessTankProgress, HappinessWidgetTankName;
    Ref<SceneObject> HappinessWidgetIcon;
    /// Where the flying happiness starts.
    Ref<SceneObject> FlyingHappinessOrigin;

private:
    void FirePendingTrigger();
    Routine FlyHappinessThen(int oldHappiness, int newHappiness, float duration);
    Routine CountHappiness(int oldHappiness, int newHappiness, float duration, bool ticks);

    /// The happiness that the tank needed, that each of its decorations needs, and that the next tank needs.
    std::vector<int> HappinessThresholds;
};

CutsceneOverlay& BuildCutsceneOverlay(SceneObject& parent);
SceneObject& BuildFlyingHappiness(SceneObject& parent);

}  // namespace quenzel
