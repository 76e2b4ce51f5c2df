/*
 * Plays rewarded videos and sees that each watched one is paid once, whatever order the service
 * reports its events in. ShowRewardAd notes the promised pay and the requester's callbacks, then
 * starts the video and a timeout. The rewarded event credits the pay and keeps it in videoReward,
 * which marks the video as paid until FinishRewardedVideo tells the requester. That happens on
 * closing, or at once if the reward comes after closing. The credited amount stays hidden until
 * RevealVideoReward releases it.
 */
#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

constexpr std::string_view VideoAdType = "rewarded_video";

// Looks the mapping up backwards, so the first reward type that pays this currency wins, and Buck
// stands in when none does.
Reward::Type RewardTypeFor(CurrencyType kind) {
    for (const Reward::Type type : ValuesOf<Reward::Type>()) {
        if (RewardToCurrency(type) == kind) return type;
    }
    return Reward::Type::Buck;
}

}  // namespace

bool OrvAdsManager::IsShowingReward() const {
    return rewardAdState == RewardAdState::PendingShow || rewardAdState == RewardAdState::Showing;
}

bool OrvAdsManager::IsRewardAdAvailable(std::string_view placementName) const {
    return rewardAdState == RewardAdState::Available && !Platform::Get().ads.IsPlacementCapped(placementName);
}

void OrvAdsManager::ShowRewardAd(std::string_view placement, Callback<bool> callback, Action closedUnpaid,
                                 int extraBucks) {
    if (rewardAdState != RewardAdState::Available) {
        // The requester of a video that is still playing keeps its place.
        OrvAnalyticsManager::Instance->TrackRewardAdFailed("Unavailable");
        return callback(false);
    }

    rewardAdCallback = std::move(callback);
    closedUnpaidCallback = std::move(closedUnpaid);
    promised = {UXState::Instance->bonusFromVideoOffer, UXState::Instance->currencyFromVideoOffer};
    promisedExtraBucks = extraBucks;
    OrvAnalyticsManager::Instance->TrackRewardAdRequested();
    rewardAdState = RewardAdState::PendingShow;
    videoTimeout.Stop();
    videoTimeout = RunAfter(ShowTimeout, {*this, &OrvAdsManager::GiveUpOnVideo});
    Platform::Get().ads.ShowRewardedVideo(placement);
}

void OrvAdsManager::NotifyRewardVideoFinished(bool success) {
    closedUnpaidCallback = {};
    // The callback is taken out before it runs, so if it asks for another video, the new callback
    // is not wiped.
    std::exchange(rewardAdCallback, {})(success);
}

void OrvAdsManager::GiveUpOnVideo() {
    if (rewardAdState != RewardAdState::PendingShow) return;
    // A reward can arrive without any opened or closed event, in which case the wait ends in
    // payment and not in failure.
    videoReward ? FinishRewardedVideo() : RewardedVideoAdShowFailedEvent("Timeout");
}

void OrvAdsManager::ResetRewardAdState() {
    rewardAdState = rewardAdAvailable ? RewardAdState::Available : RewardAdState::Unavailable;
}

// Must be called with videoReward set. The state and the unrevealed amount are updated before the
// requester is told, so its callback can reveal the reward or ask for another video straight away.
void OrvAdsManager::FinishRewardedVideo() {
    ResetRewardAdState();
    unrevealed = *std::exchange(videoReward, std::nullopt);
    if (const int extraBucks = std::exchange(promisedExtraBucks, 0)) {
        UserState::Instance->AddCurrency(extraBucks, CurrencyType::Buck);
        UserState::Instance->SaveState();
    }
    if (!rewardAdCallback) RevealVideoReward();
    NotifyRewardVideoFinished(true);
}

int OrvAdsManager::RevealVideoReward(int most) {
    // With 25 hidden, a call for 10 reveals 10 and leaves 15, a call without a limit gives those
    // 15, and the next gives 0.
    const int amount = std::min(most, unrevealed.amount);
    if (amount <= 0 || !UserState::Instance) return 0;
    unrevealed.amount -= amount;
    UserState::Instance->UnhideCurrency(amount, unrevealed.kind);
    return amount;
}

void OrvAdsManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    rewardAdAvailable = available;
    // During a video just the flag is noted, and ResetRewardAdState applies it when the video
    // ends.
    if (!IsShowingReward()) ResetRewardAdState();
}

void OrvAdsManager::RewardedVideoAdOpenedEvent() {
    rewardAdState = RewardAdState::Showing;
    OrvAnalyticsManager::Instance->TrackRewardAdShown();
}

void OrvAdsManager::RewardedVideoAdClosedEvent() {
    if (videoReward) return FinishRewardedVideo();
    // The main callback is kept here, so a reward that is reported late can still reach it.
    ResetRewardAdState();
    std::exchange(closedUnpaidCallback, {})();
}

void OrvAdsManager::RewardedVideoAdShowFailedEvent(std::string_view error) {
    OrvAnalyticsManager::Instance->TrackRewardAdFailed(error);
    ResetRewardAdState();
    NotifyRewardVideoFinished(false);
}

void OrvAdsManager::RewardedVideoAdRewardedEvent(const AdPlacement& placement) {
    UserState& user = *UserState::Instance;
    const bool isWild = placement.name == WildOfferPlacementName;
    // The wild offer pays one rocket hint, whatever was promised, and credits it openly.
    const Amount pay = isWild ? Amount{1, CurrencyType::RocketHint} : promised;
    isWild ? user.AddCurrency(pay.amount, pay.kind) : user.AddHiddenCurrency(pay.amount, pay.kind);
    // For the wild offer this is a zero amount but not an empty optional: the video counts as
    // paid, with nothing left to reveal.
    videoReward = isWild ? Amount{} : pay;

    if (placement.name != IapAdPlacementName) user.LevelStartAdShown();
    user.SaveState();
    OrvAnalyticsManager::Instance->TrackRewardAdWatched(Reward(RewardTypeFor(pay.kind), pay.amount), user);
    OrvAnalyticsManager::Instance->AppsFlyerLogAdViewedEvent(VideoAdType);
    // The video has already closed or timed out, so no closing event will finish it.
    if (!IsShowingReward()) FinishRewardedVideo();
}

void OrvAdsManager::RewardedVideoAdClickedEvent(const AdPlacement&) {
    OrvAnalyticsManager::Instance->AppsFlyerLogAdClickedEvent(VideoAdType);
}

}  // namespace quenzel
