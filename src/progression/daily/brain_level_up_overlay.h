#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace quenzel {

class LootCell;
class Text;

/// The player's brain level beside the one before it, and the words found so far. It is a panel, not an overlay of
/// the overlay manager.
class BrainLevelUpOverlay : public Component {
public:
    /// Shows the count that the player saw last, and notes the present one as seen.
    void Init();
    /// Counts up from the one to the other.
    void StartTickUp() { Run(DoStartTickUp()); }

    Ref<Text> NewLevelName, OldLevelName, NewLevelNumber, OldLevelNumber, NumberOfWordsPlayedText;
    /// Hidden on the first level, which has none before it.
    Ref<SceneObject> OldLevel;
    Ref<SceneObject> RewardRow;

private:
    void ShowWords(int words);
    Routine DoStartTickUp();

    std::vector<Ref<LootCell>> RewardCells;
    int OldWordsPlayed = 0;
    int NewWordsPlayed = 0;
};

/// A column for a panel.
BrainLevelUpOverlay& BuildBrainLevelUpOverlay(SceneObject& parent);

}  // namespace quenzel
