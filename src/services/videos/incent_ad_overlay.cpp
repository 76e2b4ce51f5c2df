/*
 * Runs the offer of a rewarded video, from its message to the player's answer. `Show` words the
 * message by the placement in `UXState`, which must therefore be filled in beforehand. Watching
 * leads through `OnVideoFinished` to the result screen, while declining is recorded and closes the
 * overlay.
 */
#include "services/videos/incent_ad_overlay.h"

#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/videos/incent_video_result_screen.h"
#include "services/videos/video_offer.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

/// The store's placement pays the rest of this, beside `ExtraBucks`.
constexpr int PromisedFreeGems = 20;

std::string BonusChanceText(int earned, int bonus) {
    const DesignInformation& design = *DesignInformation::Instance;
    // The low limit is tested first and wins if both apply. That text names the bonus, while the
    // other two name the coins earned.
    if (earned <= design.CoinsForLowEndAdOffer) return Tr("BonusChanceLow", bonus);
    return Tr(earned >= design.CoinsForHighEndAdOffer ? "BonusChanceHigh" : "BonusChanceDesc", earned);
}

}  // namespace

void IncentAdOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    const UXState& ux = *UXState::Instance;
    if (ux.IncentOfferName == OrvAdsManager::IapAdPlacementName) {
        messageText->text = Tr("FreeGemsDesc", PromisedFreeGems);
    } else if (ux.IncentOfferName == OrvAdsManager::EnergyAdPlacementName) {
        messageText->text = Tr("FreeEnergyDesc", ux.bonusFromVideoOffer);
        if (title) title->text = Tr("FreeEnergy");
    } else if (ux.IncentOfferName != OrvAdsManager::WildOfferPlacementName) {
        messageText->text = BonusChanceText(ux.coinsEarnedBeforeVideoOffer, ux.bonusFromVideoOffer);
    }
    OrvAnalyticsManager::Instance->TrackRewardAdOfferShown();
}

void IncentAdOverlay::WatchVideo() {
    ShowSpinner();
    WatchOfferedVideo(ExtraBucks, {*this, &IncentAdOverlay::OnVideoFinished}, {*this, &FTUEOverlay::CloseSpinner});
}

void IncentAdOverlay::OnVideoFinished(bool watched) {
    using enum IncentVideoResultScreen::IncentViewMode;
    CloseSpinner();
    const Ref<OrvWindow>& window = UIManager::Instance->ActiveScene;
    // Taking `Callback` out leaves it null before `Close` runs, so it now belongs to the result
    // screen and waits until that is closed. Without an active window the screen hangs on the UI
    // manager itself.
    BuildIncentVideoResultScreen(window ? window->Object() : UIManager::Instance->Object())
        .Init(watched ? Success : Error, std::exchange(Callback, nullptr));
    Close();
}

void IncentAdOverlay::DeclineVideo() {
    PlaySound("Click");
    // Turning down a progression offer is also noted in the player's own state; other placements
    // are just reported to analytics.
    if (UXState::Instance->IncentOfferName == OrvAdsManager::ProgressionOfferPlacementName) {
        UserState::Instance->rewardAdState.DeclineProgressionOffer();
    }
    OrvAnalyticsManager::Instance->TrackRewardAdOfferDecline();
    Close();
}

}  // namespace quenzel
