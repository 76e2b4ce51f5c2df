#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/line.h"
#include "engine/ui/text.h"

namespace quenzel {

class PuzzleScene;

/// Shows a new player what to spell: on the first level with a finger that traces the word, and in the first match by
/// lighting up the word's cells.
class FirstLevelGuide : public Component {
public:
    void ShowL1Ftue(bool firstStep, bool fadeIn);
    void ShowEventL1Ftue();
    /// With `wheelOnly` the guide counts as still showing.
    void HideL1Ftue(bool wheelOnly);

    /// Puts the finger so far along the word, from 0 to 1, with its trail behind it.
    void Trace(float progress);

    Ref<PuzzleScene> scene;
    Ref<SceneObject> FtueRoot, FtueSubmissionWidget, FtueFinger, FtuePopupBackground;
    /// Where the popup goes in a match, whose board leaves no room above the wheel.
    Ref<SceneObject> matchPopupPlace;
    Ref<Line> trail;
    Ref<Text> FtueText;
    Ref<Animator> FtueAnimator;

private:
    void Show(std::string text, bool withFinger);

    std::string tracedWord;
    Action FtueCloseAction;
};

/// `wheelCenter` is measured from the middle of the parent's bottom edge.
FirstLevelGuide& BuildFirstLevelGuide(SceneObject& parent, PuzzleScene& scene, float wheelCenter);

}  // namespace quenzel
