/*
 * Shows an objective's count, bar and tick, and animates from the progress last seen to the
 * present one. `Init` shows the old count when there is news and raises `NeedsAnimate`;
 * `DoAnimateProgress` then swells the widget, changes the count at full size and shrinks it again.
 */
#include "progression/quests/objective_progress_widget.h"

#include "engine/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/motion/ui_utils.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {
namespace {

constexpr float SwellScale = 1.4f;
constexpr float SwellSeconds = 0.4f;
constexpr float CompleteOpacity = 0.5f;

}  // namespace

void ObjectiveProgressWidget::Init(int seenProgress, int progress, int required, std::string image) {
    _progress = progress;
    _required = required;
    Highlight->SetActive(false);
    Icon->picture = std::move(image);
    // Seen 2, now 5 of 5 animates. Seen 5 of 5 does not, even if progress has gone on to 7,
    // because the tick was already shown.
    NeedsAnimate = seenProgress < required && seenProgress < progress;
    ShowCount(NeedsAnimate ? seenProgress : progress, required);
    // Copies the opacity that `ShowCount` has just set, so it must come after it.
    if (Background) Background->color.a = Icon->color.a;
}

void ObjectiveProgressWidget::ShowCount(int count, int required) {
    const bool complete = count >= required;
    ProgressText->text = fmt::format("{}/{}", count, required);
    ProgressText->Object().SetActive(!complete);
    // Completion is tested first, which keeps the bar from passing 1 and a required count of 0
    // from being divided by. The casts keep 3 of 4 at 0.75 instead of 0.
    ProgressBar->SetFill(complete ? 1 : static_cast<float>(count) / static_cast<float>(required));
    Checkmark->SetActive(complete);
    Icon->color.a = complete ? CompleteOpacity : 1;
}

Routine ObjectiveProgressWidget::DoAnimateProgress(int progress, int required) {
    NeedsAnimate = false;
    Highlight->SetActive(true).opacity = 0;
    // The fade is started and not awaited, so it runs alongside the scaling.
    Run(AnimateHighlight(1, SwellSeconds));
    co_await UIUtils::ScaleObject(Object(), Vec3(SwellScale), SwellSeconds);
    co_await NextFrame();
    ShowCount(progress, required);
    co_await NextFrame();
    Run(AnimateHighlight(0, SwellSeconds));
    co_await UIUtils::ScaleObject(Object(), Vec3(1), SwellSeconds);
    Highlight->SetActive(false);
}

Routine ObjectiveProgressWidget::AnimateHighlight(float destAlpha, float duration) {
    const float start = Highlight->opacity;
    for (float t = FrameTime(); t < duration; t += FrameTime()) {
        Highlight->opacity = Lerp(start, destAlpha, t / duration);
        co_await EndOfFrame();
    }
    // The loop stops short of the full duration, so the exact target is set here.
    Highlight->opacity = destAlpha;
}

// Hiding stops the animation wherever it stands.
void ObjectiveProgressWidget::OnDisable() {
    // A swell cut short would otherwise leave the widget at up to 1.4 times its size.
    Object().SetScale(1);
    Highlight->opacity = 0;
}

}  // namespace quenzel
