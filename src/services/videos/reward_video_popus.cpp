/*
 * Decides between the store's own not-enough panel and one that offers a video, then plays the
 * video and shows how it went.
 */
#include "services/videos/reward_video_popus.h"

#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "services/store/iap_screen.h"
#include "services/videos/video_offer.h"

namespace quenzel {
namespace {

constexpr std::string_view Placement = OrvAdsManager::IapAdPlacementName;

int PlacementReward() {
    // A placement without information counts as a default `AdPlacement`.
    return Platform::Get().ads.GetPlacementInfo(Placement).value_or(AdPlacement()).rewardAmount;
}

}  // namespace

int RewardVideoPopus::Payment() {
    return SaturatingAdd(PlacementReward(), ExtraBucks);
}

void RewardVideoPopus::ActiveRewardPopus() {
    Aviable = OrvAdsManager::Instance->IsRewardAdAvailable(Placement);
    // The store's panel gives way just when a video can take its place; otherwise it stays and the
    // offer is hidden.
    if (Aviable) _IAPScreen->CloseNotEnough();
    _notEnoughWindow->SetActive(Aviable);
}

void RewardVideoPopus::WatchVideo() {
    if (OrvAdsManager::Instance->IsShowingReward()) return;
    if (PrepareVideoOffer(Placement, CurrencyType::Buck)) {
        return WatchOfferedVideo(ExtraBucks, {*this, &RewardVideoPopus::OnVideoFinished}, nullptr);
    }
    AcceptVideoOffer();
    OnVideoFinished(false);
}

void RewardVideoPopus::OnVideoFinished(bool watched) {
    // No icons fly here, so the reward is uncovered in one go.
    if (watched) OrvAdsManager::Instance->RevealVideoReward();
    _notEnoughWindow->SetActive(false);
    (watched ? _successScreen : _denyScreen)->SetActive(true);
}

}  // namespace quenzel
