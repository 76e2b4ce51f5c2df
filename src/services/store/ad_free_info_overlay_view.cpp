/*
 * Builds the dialog that explains ad removal, with a picture, two paragraphs and a buy button that
 * leads through BuyAdFree to the store.
 */
#include "services/store/ad_free_info_overlay.h"
#include "ui/theme/theme.h"

namespace quenzel {

AdFreeInfoOverlay& BuildAdFreeInfoOverlay(SceneObject& parent) {
    auto [overlay, body] = theme::Dialog<AdFreeInfoOverlay>(parent, Tr("RemoveAds"));
    theme::Showcase(body, 520, "store/no_ads");
    theme::Paragraph(body, Tr("AdFreeInfo"));
    theme::Paragraph(body, Tr("AdFreeVideosStay"), theme::SoftText(46));
    theme::PrimaryButton(body, "Buy", Tr("Buy")).OnClick(overlay, &AdFreeInfoOverlay::BuyAdFree);
    return overlay;
}

}  // namespace quenzel
