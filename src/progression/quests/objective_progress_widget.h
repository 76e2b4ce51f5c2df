#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace quenzel {

class Graphic;
class Image;
class ProgressBarController;
class Text;

/// A count toward a goal, which swells and lights up to show that it has risen.
class ObjectiveProgressWidget : public Component {
public:
    /// Shows the count that the player saw last, if there is a rise left to animate.
    void Init(int seenProgress, int progress, int required, std::string image);
    void AnimateProgress() { Run(DoAnimateProgress(_progress, _required)); }
    Routine DoAnimateProgress(int progress, int required);
    Routine AnimateHighlight(float destAlpha, float duration);
    void OnDisable() override;

    Ref<Text> ProgressText;
    Ref<ProgressBarController> ProgressBar;
    Ref<Graphic> Background;
    Ref<Image> Icon;
    Ref<SceneObject> Highlight, Checkmark;
    bool NeedsAnimate = false;

private:
    void ShowCount(int count, int required);

    int _progress = 0;
    int _required = 0;
};

/// An icon over a bar, for a quest's card.
ObjectiveProgressWidget& BuildObjectiveProgressWidget(SceneObject& parent);
/// An icon beside a bar, to lie over the water.
ObjectiveProgressWidget& BuildStreakProgressWidget(SceneObject& parent);

}  // namespace quenzel
