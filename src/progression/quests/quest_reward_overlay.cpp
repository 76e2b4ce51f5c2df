/*
 * Fills the reward overlay from what UXState holds about the quest just collected, then releases
 * the rewards when it closes. Show reads the reward list and leaves it in place; OnClose takes it
 * away and unhides each entry. The list must therefore stay intact between the two calls.
 */
#include "progression/quests/quest_reward_overlay.h"

#include "base/color_text.h"
#include "base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/design/fish_tank_config.h"
#include "state/player/user_state.h"
#include "state/quests/objective.h"
#include "state/ux_state.h"
#include "ui/cells/loot_cell.h"

namespace quenzel {

void QuestRewardOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    ShowRewards();
    // Without a quest the rewards are still shown, and the title, count and icon keep what they
    // had.
    const Objective* quest = UXState::Instance->ObjectiveCompleted;
    if (!quest) return;
    QuestTitle->text = quest->Title;
    // A quest for 5 reads "5/5". One with fish requirements has a count per kind, so a word
    // replaces the single number.
    QuestProgress->text = quest->FishRequirements.empty() ? fmt::format("{0}/{0}", quest->RequiredAmount) : "COMPLETE!";
    if (!quest->Icon.empty()) QuestIcon->picture = quest->Icon;
}

void QuestRewardOverlay::ShowRewards() {
    bool earnedHappiness = false, earnedItems = false;
    for (const Reward& reward : UXState::Instance->ObjectiveRewards) {
        const bool isHappiness = reward.type == Reward::Type::EarnedHappiness;
        (isHappiness ? earnedHappiness : earnedItems) = true;
        if (!isHappiness) BuildLootCell(*RewardItemsEarnedContainer, 220, theme::Ground::Panel).Init(reward);
    }
    RewardItemsEarnedContainer->SetActive(earnedItems);
    // The reef message appears only when happiness is the sole kind of reward. Happiness together
    // with an item shows just the items, and an empty list hides both containers.
    RewardReefContainer->SetActive(earnedHappiness && !earnedItems);
    if (!earnedHappiness) return;
    const FishTankConfig& tank = UserState::Instance->UserTanksState.CurrentTank().FishTankConfig();
    RewardReefText->text = fmt::format("You've helped repair the <b><color=#{}>{}</color></b>",
                                       HexDigits(tank.NameColorOnWhite), ToUpper(tank.Name));
}

void QuestRewardOverlay::OnClose() {
    // The exchange empties the shared list as it is read, so closing a second time would unhide
    // nothing twice.
    for (const Reward& reward : std::exchange(UXState::Instance->ObjectiveRewards, {})) {
        UserState::Instance->UnhideReward(reward);
    }
    FTUEOverlay::OnClose();
}

}  // namespace quenzel
