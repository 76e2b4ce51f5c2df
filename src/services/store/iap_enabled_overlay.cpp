/*
 * Makes an overlay the host of its own purchases and covers it with a spinner during an attempt.
 */
#include "services/store/iap_enabled_overlay.h"

#include "engine/resources/localisation.h"

namespace quenzel {

void IapEnabledOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    // The delegate refuses to buy without a host.
    iapDelegate->parent = *this;
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
}

bool IapEnabledOverlay::OnTryBuy(const OrvIAPButton&) {
    ShowStoreSpinner(*this, Spinner, Tr("IapWaiting"));
    return true;
}

}  // namespace quenzel
