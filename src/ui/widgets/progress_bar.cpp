/*
 * Turns a fraction into a fill amount or a width. `SetFill` does the drawing, `FillAnim` calls it
 * once a frame, and `AnimatedProgressBar` converts counts to a fraction before handing it on.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/clock.h"
#include "engine/ui/box.h"

namespace quenzel {

void ProgressBarController::SetFill(float value) {
    constexpr float LeastShown = 0.0001f;
    internalPercent = value;
    SceneObject& fill = fillImage->Object().SetActive(value >= LeastShown);
    const float fraction = Lerp(fillRange.min, fillRange.max, Clamp01(value));

    if (auto* image = dynamic_cast<Image*>(fillImage.Get()); image && image->mode == Image::Mode::Filled) {
        image->fillAmount = fraction;
        return;
    }
    // A negative `maxSize` means not measured yet. This must come before the first `SetWidth`, or
    // a narrowed fill would be taken for the full width.
    if (maxSize < 0) {
        maxSize = fill.Size().x;
        fill.anchorMin = Anchor::BottomLeft;
        fill.anchorMax = Anchor::TopLeft;
        fill.pivot = Anchor::Left;
    }
    fill.SetWidth(std::max(fraction * maxSize, forceMinSlice ? MinWidth() : 0));
}

float ProgressBarController::MinWidth() const {
    if (const auto* box = dynamic_cast<const Box*>(fillImage.Get())) {
        // Both rounded ends together, but no more than the height: a radius of 20 on a height of
        // 30 gives 30.
        return std::min(2 * box->style.radius, box->Object().Size().y);
    }
    const auto* image = dynamic_cast<const Image*>(fillImage.Get());
    return image && image->mode == Image::Mode::Sliced ? image->border.Total().x : 0;
}

Routine ProgressBarController::FillAnim(float finalPercent, float duration) {
    // The reference is tested after each wait, since the bar may be gone by then.
    const Ref<ProgressBarController> bar = this;  // Another component may be running this.
    const float start = internalPercent;
    for (float t = FrameTime(); t < duration; t += FrameTime()) {
        const float bounce = bounceCurve ? bounceCurve->At(t / duration) : 0;
        SetFill(std::min(Lerp(start, finalPercent, t / duration) + bounce, 1.0f));
        co_await NextFrame();
        if (!bar) co_return;
    }
    // The loop stops short of `duration`, so the exact end value is set here, also when the
    // duration is zero.
    SetFill(finalPercent);
}

void AnimatedProgressBar::Init(float start, float end, float total) {
    AnimStart = start;
    AnimEnd = end;
    Total = total;
    start == 0 ? Draw(0) : OnAnimated();
}

void AnimatedProgressBar::Start() {
    AnimationProgress = 0;
    OnAnimated();
}

void AnimatedProgressBar::OnAnimated() {
    // Going from 3 to 6 of 10, a progress of 0.5 draws 0.45.
    Draw(Total > 0 ? Lerp(AnimStart, AnimEnd, Clamp01(AnimationProgress)) / Total : 0);
}

void AnimatedProgressBar::Draw(float fraction) {
    if (fillImage) fillImage->fillAmount = fraction;
    if (PBController) PBController->SetFill(fraction);
}

}  // namespace quenzel
