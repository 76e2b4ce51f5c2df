#pragma once

#include <optional>

#include "engine/animation/curve.h"
#include "engine/ui/image.h"

namespace quenzel {

/// Draws a value from 0 to 1: by its fill amount if the fill is an image in filled mode, else by the fill's width.
class ProgressBarController : public Component {
public:
    struct FillRange {
        float min = 0, max = 1;
    };

    /// The last value set, not limited to 0..1.
    float Percent() const { return internalPercent; }
    void SnapPercent(float value) { SetFill(value); }
    void SetFill(float value);
    Routine FillAnim(float finalPercent, float duration);

    /// The part of the fill onto which 0..1 is mapped.
    FillRange fillRange;
    Ref<Graphic> fillImage;
    /// Keeps a fill with rounded or sliced ends wide enough for both.
    bool forceMinSlice = false;
    /// Added to the value along a `FillAnim`.
    std::optional<Curve> bounceCurve;

private:
    float MinWidth() const;

    /// The fill's full width, measured when it is first drawn.
    float maxSize = -1;
    float internalPercent = 0;
};

/// A bar that an animation moves from one count to another by writing `AnimationProgress`.
class AnimatedProgressBar : public Component {
public:
    void Init(float start, float end, float total);

    void Start() override;
    void OnAnimated() override;

    float AnimStart = 3;
    float AnimEnd = 6;
    float Total = 10;
    float AnimationProgress = 0;
    Ref<ProgressBarController> PBController;
    Ref<Image> fillImage;

private:
    void Draw(float fraction);
};

}  // namespace quenzel
