#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace quenzel {

class ProgressBarController;
class Text;

/// The tank's name, and how many of its steps are taken: each decoration, and last the next tank.
class HappinessWidget : public Component {
public:
    /// For a tank other than the one shown so far.
    void CreateHappinessUI();
    void UpdateHappinessWidget();

    Ref<ProgressBarController> HappinessProgressBar;
    Ref<Text> HappinessTankProgress, HappinessWidgetTankName;

private:
    /// The happiness that the tank needed, and then that which each step needs.
    std::vector<int> HappinessThresholds;
};

}  // namespace quenzel
