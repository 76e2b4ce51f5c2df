#pragma once

#include <string>

#include "ui/overlays/ftue_overlays.h"

namespace quenzel {

/// The template of an overlay that sells a limited-time offer or a daily offer. They differ only in words and colours.
FTUEOverlays::OverlayConfig OfferTemplate(OverlayType type);

FTUEOverlay& BuildTankTwoAdOverlay(SceneObject& parent);

// No overlay type stands for these two adverts; a design that brings one back lends it a type.
FTUEOverlay& BuildActiveEventAdOverlay(SceneObject& parent);
FTUEOverlay& BuildCurrencyIapAdOverlay(SceneObject& parent, std::string bundleId);

}  // namespace quenzel
