#include "app/registries.h"
#include "services/videos/incent_ad_overlay.h"
#include "ui/overlays/generic_message_overlay.h"

namespace quenzel {

std::vector<FTUEOverlays::OverlayConfig> OverlayTemplates() {
    using enum OverlayType;
    return {
        {GernericSingleButtonOverlay, BuildGenericMessageOverlay},
        {GenericMultiButtonOverlay, BuildGenericMessageOverlay},

        // The puzzle screen

        // The main menu

        // The tank

        // Quests and daily features

        // The store, videos and offers
        {IapOfferOverlay, BuildIncentAdOverlay},
        {ProgressionIncentOverlay, BuildIncentAdOverlay},
        {WildOfferOverlay, BuildIncentAdOverlay},

        // Matches and timed events
    };
}

}  // namespace quenzel
