#pragma once

#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

/// Offers the video whose placement and reward are in `UXState`.
class IncentAdOverlay : public FTUEOverlay {
public:
    /// What every video watched from here pays beyond its own reward.
    static constexpr int ExtraBucks = 15;

    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    void WatchVideo();
    void DeclineVideo();

    Ref<Text> messageText;
    /// May be absent.
    Ref<Text> title;

private:
    /// Hands the close callback on to the result screen.
    void OnVideoFinished(bool watched);
};

IncentAdOverlay& BuildIncentAdOverlay(SceneObject& parent);

}  // namespace quenzel
