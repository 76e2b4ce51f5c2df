#pragma once

#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

/// Explains ad removal, and leads on to buying it.
class AdFreeInfoOverlay : public FTUEOverlay {
public:
    void BuyAdFree();
};

AdFreeInfoOverlay& BuildAdFreeInfoOverlay(SceneObject& parent);

}  // namespace quenzel
