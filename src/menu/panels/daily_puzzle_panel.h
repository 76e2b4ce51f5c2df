#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace quenzel {

class Image;
class MainMenu;
class ObjectiveProgressWidget;
class Text;

/// The daily puzzle's corner of the menu: its button, the streak's count, and the pop-ups that explain and pay it.
class DailyPuzzlePanel : public Component {
public:
    void UpdateDailyPuzzleUI();
    /// Counts in the puzzles that were credited hidden, unless it is doing so already.
    void AnimateDailyPuzzleProgress();
    void OnPlayDailyPuzzle();

    bool IsPopupOpen() const { return DailyPuzzleInfoPopup->IsActive() || DailyPuzzleStreakCompletePopup->IsActive(); }
    void ShowInfoPopup();
    /// The first time, this leads on to the puzzle.
    void CloseDailyPuzzlePopup();

    /// Puts the reward's button in the puzzle's place.
    void OfferStreakReward();
    void ShowDailyRewardOverlay();
    void CollectDailyPuzzleStreakReward();

    Ref<MainMenu> menu;
    Ref<SceneObject> DailyPuzzlePlay, DailyPuzzleComplete, DailyPuzzleRewardButton;
    Ref<SceneObject> DailyPuzzleQuestWidget;
    Ref<ObjectiveProgressWidget> DailyPuzzleQuestProgress;
    std::vector<Ref<Text>> DailyPuzzleProgressTexts, DailyPuzzleProgressCompleteTexts;

    Ref<SceneObject> DailyPuzzleInfoPopup, streakPips;
    Ref<Image> streakPrizeIcon;
    Ref<Text> streakGoal;

    Ref<SceneObject> DailyPuzzleStreakCompletePopup;
    Ref<SceneObject> DailyPuzzleStreakCompletePopupFishState, DailyPuzzleStreakCompletePopupGemsState;
    Ref<Image> DailyPuzzleStreakCompleteFishIcon;
    Ref<Text> DailyPuzzleStreakCompleteFishText, DailyPuzzleStreakCompleteGemsText;

private:
    Routine DoAnimateDailyPuzzleProgress();

    RoutineHandle progressAnimation;
};

/// The buttons go into `controls`, and the pop-ups into `popups`.
DailyPuzzlePanel& BuildDailyPuzzlePanel(SceneObject& controls, SceneObject& popups, MainMenu& menu);

}  // namespace quenzel
