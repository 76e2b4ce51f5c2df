/*
 * Offers each fish's waiting reward as a tooltip over that fish, and collects it through the
 * tooltip's action. Collecting checks readiness again, registers the objective event, saves the
 * state and then refreshes the buttons. With no tank kept, no tooltips appear, but a collection
 * still counts.
 */
#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"
#include "state/quests/objective_events.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/tooltips/tooltip_layer.h"

namespace quenzel {

void MainMenu::CheckForFishTooltips() {
    const FishTankPlayArea* tank = FishTankPlayArea::Kept();
    for (const auto& fish : Tanks().Fish) {
        FishAI* agent = tank && fish->IsRewardReady() ? tank->AgentOf(fish) : nullptr;
        // A fish that already shows its gift keeps that tooltip, so repeated calls add no second
        // one.
        if (!agent || dynamic_cast<FishImageTooltip*>(TooltipLayer::Get().GetActiveTooltip(*agent))) continue;
        const std::vector<Reward> rewards = fish->GetGeneratedRewards();
        if (rewards.empty()) continue;
        TooltipLayer::Get().AddFishImageTooltip(*agent, rewards.front().type,
                                                {*this, [this, fish] { CollectFishReward(fish); }});
    }
}

void MainMenu::CollectFishReward(const std::shared_ptr<Fish>& fish) {
    if (!fish->IsRewardReady()) return;
    // Read before collecting, since the floater below still needs the type and amount.
    const std::vector<Reward> generated = fish->GetGeneratedRewards();
    fish->CollectRewardGenerators(false);
    ObjectiveEvents::RegisterCollectFishReward(*fish);
    User().SaveState();
    PlaySound("CoinEarned");
    UpdateButtons();
    FishTankPlayArea* tank = FishTankPlayArea::Kept();
    FishAI* agent = tank ? tank->AgentOf(fish) : nullptr;
    if (agent && !generated.empty()) {
        const Reward& shown = generated.front();
        TooltipLayer::Get().AddFishFloaterTooltip(*agent, shown.type, fmt::format("+{}", shown.amount));
    }
}

}  // namespace quenzel
