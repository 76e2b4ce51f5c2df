/*
 * Shows the target and measured rates, and steps through the test rates under one request id.
 */
#include "ui/root/fps_widget.h"

#include "engine/clock.h"
#include "ui/root/frame_rate.h"

namespace quenzel {

void FPSWidget::Update() {
    targetFps->text = std::to_string(Clock::Get().targetFrameRate);
    currentFps->text = std::to_string(Saturate(1.0 / Clock::Get().SmoothDeltaTime()));
}

void FPSWidget::OnTap() {
    if (nextFramerateIndex < Count(framerates)) {
        RequestFrameRate("Debug", framerates[nextFramerateIndex++]);
        return;
    }
    // With two rates the third tap gets here, and the steps begin afresh.
    nextFramerateIndex = 0;
    RemoveFrameRateRequest("Debug");
    Object().SetActive(false);
}

}  // namespace quenzel
