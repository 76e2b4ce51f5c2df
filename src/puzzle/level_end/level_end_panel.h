#pragma once

#include "engine/animation/animator.h"
#include "ui/cells/loot_cell.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {

class PuzzleScene;

/// What takes the board's place when a puzzle is solved, and the reveal of its rewards.
class LevelEndPanel : public Component {
public:
    /// Makes a cell of each reward gathered, but for those that have a bar of their own.
    void UpdateRewards(bool hideRewards);
    /// The cells leap out of the chest, the fish food is measured out, and gems fly into their bar.
    Routine RevealRewards();
    void IncrementTokenBar();

    Ref<Animator> screenAnimator;
    Ref<Text> CompleteText, caption;
    /// Where the rewards come from.
    Ref<SceneObject> ShadowLootButton;
    Ref<SceneObject> cellParent;
    Ref<SceneObject> TokenProgressBarContainer;
    Ref<AnimatedProgressBar> TokenProgressBar;
    Ref<Image> TokenIcon;
    Ref<Text> TokenProgress;

private:
    Routine RevealGems(int earned);
    void ShowTokenCount();
    /// Grows a cell from nothing on its way from a point of the screen to its place.
    static Routine AnimateMove(Ref<SceneObject> go, Vec2 startPosition, float delay, float duration);
    /// The same at once, and in silence.
    static Routine AnimateCircleMove(Ref<SceneObject> go, Vec2 startPosition, float duration);

    std::vector<Ref<LootCell>> LevelCompleteRewardCells;
    int TokenProgressNumerator = 0;
    int TokenProgressDenominator = 0;
};

/// It starts hidden. Its states are added to the screen's animator, where they follow the state "Cleared".
LevelEndPanel& BuildLevelEndPanel(SceneObject& parent, PuzzleScene& scene, SceneObject& lootButton);

}  // namespace quenzel
