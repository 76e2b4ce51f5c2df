#include "services/store/ad_free_info_overlay.h"

#include "ui/root/ui_manager.h"

namespace quenzel {

void AdFreeInfoOverlay::BuyAdFree() {
    // The store opens once the window has heard of the closing, so that it finds the banner as it should leave it.
    Close();
    if (const auto& window = UIManager::Instance->ActiveScene) window->DoShowAdFree();
}

}  // namespace quenzel
