#pragma once

#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

class LimitedTimeFormatter;

/// Sells full stamina for bucks, and offers some for a video.
class RefillStaminaOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    void Buy();
    void OnCurrencyButton();
    void OnIncentTapped();
    /// Some stamina has come back.
    void TimerExpired(Text&) { Close(); }

    /// The bucks that a full refill costs.
    int payAmount = 0;
    /// Counts down to the next stamina.
    Ref<LimitedTimeFormatter> time;
    /// Holds "{0}" where the price goes.
    Ref<Text> PriceText;
    Ref<SceneObject> AdButton;
};

RefillStaminaOverlay& BuildRefillStaminaOverlay(SceneObject& parent);

}  // namespace quenzel
