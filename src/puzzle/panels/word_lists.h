#pragma once

#include <string>
#include <vector>

#include "ui/cells/loot_cell.h"

namespace quenzel {

class PuzzleScene;

/// The word rewards that the next finished puzzle will pay, summed by kind.
std::vector<Reward> GatheredRewards();

/// The two lists that can take the board's place: the bonus words found, and the rewards gathered.
class WordLists : public Component {
public:
    void SetBonusWords(const std::vector<std::string>& words);
    void UpdateRewards(bool hideRewards);

    Callback<const std::string&> wordTapped;
    Ref<SceneObject> BonusWordsState, bonusWordParent, noBonusWords;
    Ref<SceneObject> LootState, lootParent, noLoot;
    /// They list the rewards by their internal names.
    std::vector<Ref<Text>> RewardsLabels;

private:
    std::vector<Ref<SceneObject>> bonusWords;
    std::vector<Ref<LootCell>> LootBoxRewardCells;
};

/// Both lists start hidden.
WordLists& BuildWordLists(SceneObject& parent, PuzzleScene& scene);
SceneObject& BuildBonusWord(SceneObject& parent, std::string word, Action tapped);

}  // namespace quenzel
