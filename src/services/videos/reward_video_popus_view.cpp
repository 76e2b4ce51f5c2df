/*
 * Builds the store's video popup with three notices, one for the offer and one for each outcome.
 * Buttons that merely dismiss a notice hide it, so it can be shown again.
 */
#include "services/store/iap_screen.h"
#include "services/store/store_parts.h"
#include "services/videos/reward_video_popus.h"

namespace quenzel {
namespace {

Action Hiding(SceneObject& panel) {
    return {panel, [&panel] { panel.SetActive(false); }};
}

SceneObject& AddOutcome(SceneObject& parent, Notice notice) {
    const NoticeParts outcome = AddNotice(parent, std::move(notice));
    theme::PrimaryButton(outcome.body, "Close", Tr("Okay")).OnClick(Hiding(outcome.panel));
    return outcome.panel;
}

}  // namespace

RewardVideoPopus& BuildRewardVideoPopus(IAPScreen& screen) {
    SceneObject& root = screen.Object().AddChild("VideoPopup").Fill();
    auto& popup = root.Add<RewardVideoPopus>();
    popup._IAPScreen = screen;

    // Read once, so the offer and the success notice name the same number.
    const int gems = RewardVideoPopus::Payment();
    const NoticeParts offer =
        AddNotice(root, {screen.notEnoughTitleText->text, "store/video_gems", screen.notEnoughText->text});
    theme::Paragraph(offer.body, Tr("VideoPopupOffer", gems), theme::InkText(60));
    theme::PrimaryButton(offer.body, "Watch", Tr("WatchVideo")).OnClick(popup, &RewardVideoPopus::WatchVideo);
    theme::LinkButton(offer.body, "Close", Tr("OfferNoThanks")).OnClick(Hiding(offer.panel));
    popup._notEnoughWindow = offer.panel;

    popup._successScreen =
        AddOutcome(root, {Tr("FreeGems"), GemsPicture(gems), Tr("VideoPopupPaid", gems), theme::Role::Premium});
    popup._denyScreen = AddOutcome(root, {Tr("VideoErrorTitle"), "store/offline", Tr("VideoError")});
    // Comes last because `OnEnable` uses `_IAPScreen` and `_notEnoughWindow`, which must be set by
    // then.
    root.Wake();
    return popup;
}

}  // namespace quenzel
