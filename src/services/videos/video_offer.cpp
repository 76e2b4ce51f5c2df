/*
 * Carries a rewarded video offer through the shared `UXState`: preparing stores the placement,
 * amount and currency there, and watching reads the placement back, so an offer has to be prepared
 * before it is watched.
 */
#include "services/videos/video_offer.h"

#include "engine/audio/audio.h"
#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/ux_state.h"

namespace quenzel {

bool PrepareVideoOffer(std::string_view placement, CurrencyType currency) {
    UXState& ux = *UXState::Instance;
    ux.IncentOfferName = placement;
    const auto info = Platform::Get().ads.GetPlacementInfo(placement);
    if (!info) return false;
    ux.bonusFromVideoOffer = info->rewardAmount;
    ux.currencyFromVideoOffer = currency;
    return true;
}

void AcceptVideoOffer() {
    PlaySound("Click");
    OrvAnalyticsManager::Instance->TrackRewardAdOfferAccept();
}

void WatchOfferedVideo(int extraBucks, Callback<bool> done, Action closedUnpaid) {
    // Acceptance is sounded and reported before the ad is requested, whatever the ad then does.
    AcceptVideoOffer();

    OrvAdsManager::Instance->ShowRewardAd(UXState::Instance->IncentOfferName, std::move(done), std::move(closedUnpaid),
                                          extraBucks);
}

}  // namespace quenzel
