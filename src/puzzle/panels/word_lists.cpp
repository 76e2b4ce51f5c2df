/*
 * Rebuilds the bonus word buttons and the loot cells from scratch at each call, and shows a note
 * when a list is empty.
 */
#include "puzzle/panels/word_lists.h"

#include "services/analytics/orv_analytics_manager.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/player/user_state.h"

namespace quenzel {

std::vector<Reward> GatheredRewards() {
    return OrvAnalyticsManager::CombineRewards(UserState::Instance->AccumulatedPuzzleClusterRewards);
}

void WordLists::SetBonusWords(const std::vector<std::string>& words) {
    QuenzelExtensions::DestroyAndClear(bonusWords);
    for (const std::string& word : words) {
        // The word is captured by copy, because the tap comes after the loop's reference has
        // ended.
        bonusWords.emplace_back(BuildBonusWord(*bonusWordParent, word, {*this, [this, word] { wordTapped(word); }}));
    }
    noBonusWords->SetActive(words.empty());
}

void WordLists::UpdateRewards(bool hideRewards) {
    QuenzelExtensions::DestroyAndClear(LootBoxRewardCells);
    std::string summary = "Rewards:";
    for (const Reward& reward : GatheredRewards()) {
        summary += "\n" + reward.ToString();
        LootCell& cell = BuildLootCell(*lootParent);
        cell.Init(reward);
        // A hidden cell still joins the list, so the note for no loot stays off.
        if (hideRewards) cell.Hide();
        LootBoxRewardCells.emplace_back(cell);
    }
    for (const auto& label : RewardsLabels) label->text = summary;
    noLoot->SetActive(LootBoxRewardCells.empty());
}

}  // namespace quenzel
