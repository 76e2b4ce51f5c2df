/*
 * Shows progress through the current tank as a bar and a count. CreateHappinessUI rebuilds the
 * thresholds, and UpdateHappinessWidget sets their number against the tank's decorations.
 */
#include "menu/panels/happiness_widget.h"

#include "base/log.h"
#include "engine/ui/text.h"
#include "menu/shorthands.h"
#include "state/design/fish_tank_config.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {

void HappinessWidget::CreateHappinessUI() {
    constexpr int OutOfReachFactor = 1000;
    const FishTankConfig& tank = Tanks().CurrentTank().FishTankConfig();
    HappinessWidgetTankName->text = tank.Name;
    HappinessThresholds = {tank.RequiredHappiness};
    for (const DecoConfig& deco : tank.Decorations) HappinessThresholds.push_back(deco.RequiredHappiness);
    const FishTankConfig* next = Tanks().NextTankConfig();
    // Without a next tank, a last threshold of 500 gives 500000 here, so the list still ends with
    // one more step.
    HappinessThresholds.push_back(next ? next->RequiredHappiness
                                       : SaturatingMultiply(HappinessThresholds.back(), OutOfReachFactor));
    UpdateHappinessWidget();
}

void HappinessWidget::UpdateHappinessWidget() {
    if (HappinessThresholds.empty()) return;
    // Four configured decorations make six thresholds and five steps, so a count of two fills 0.4
    // and reads "2 / 5".
    const int decorations = Tanks().CurrentTank().NumberOfDecos(), steps = Count(HappinessThresholds) - 1;
    if (decorations >= steps) {
        return Log::Error("Problem!\n{} {} [{}, ]", decorations, steps + 1, fmt::join(HappinessThresholds, ", "));
    }
    HappinessProgressBar->SetFill(static_cast<float>(decorations) / static_cast<float>(steps));
    HappinessTankProgress->text = fmt::format("{} / {}", decorations, steps);
}

}  // namespace quenzel
