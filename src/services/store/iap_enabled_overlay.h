#pragma once

#include "services/store/overlay_iap_delegate.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

/// An overlay that sells something, and closes when it has been bought.
class IapEnabledOverlay : public FTUEOverlay, public IIapScreenInterface {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    bool OnTryBuy(const OrvIAPButton&) override;
    void OnIapSuccess() override { Close(); }

    Ref<OverlayIapDelegate> iapDelegate;
};

}  // namespace quenzel
