#pragma once

#include <limits>
#include <optional>
#include <set>

#include "engine/scene/singleton.h"
#include "platform/ad_mediation.h"
#include "state/player/currency_type.h"
#include "state/rules_peers.h"
#include "ui/banner_host.h"

namespace quenzel {

class CustomAdProvider;

/// Decides when adverts are shown, and pays for the videos that are watched. Ad removal switches off interstitials and
/// the banner, but not the videos, which the player chooses to see.
class OrvAdsManager : public Singleton<OrvAdsManager>, public AdListener, public RulesAds, public BannerHost {
public:
    QUENZEL_NESTED_ENUM(InterstitialAdState, RequestInFlight, Ready, PendingShow, Showing, Unavailable, Idle, Disabled);
    QUENZEL_NESTED_ENUM(BannerAdState, Loading, Active, Unavailable, Disabled, Idle);
    QUENZEL_NESTED_ENUM(RewardAdState, Available, Unavailable, PendingShow, Showing, Idle);

    static constexpr std::string_view IapAdPlacementName = "rewardAd";
    static constexpr std::string_view WildOfferPlacementName = "wildAd";
    static constexpr std::string_view ChestOfferPlacementName = "chestAd";
    static constexpr std::string_view ProgressionOfferPlacementName = "progressionAd";
    static constexpr std::string_view EnergyAdPlacementName = "energyAd";

    /// An advert that has not opened after so many seconds counts as failed, so that the game never waits on it for
    /// ever.
    static constexpr float ShowTimeout = 5;

    /// A reward in one currency.
    struct Amount {
        int amount = 0;
        CurrencyType kind = CurrencyType::Buck;
    };

    void Awake() override;
    void Start() override;
    void OnPause(bool paused) override;

    void OnBoughtAdsFree(bool didBuy) override;
    /// From the request until the advert closes or fails.
    bool IsShowingAd() const { return IsShowingInterstitial() || IsShowingReward(); }
    bool IsShowingInterstitial() const;
    bool IsShowingReward() const;

    // Interstitials. A request to show one is dropped unless one is ready.

    void LoadInterstitialAd();
    void ShowStartLevelAd();
    void ShowForegroundAd();

    // The banner

    void LoadBannerAd() override;
    bool CurrentUISupportsAds() const { return currentUISupportsAds; }
    void SetCurrentUISupportsAds(bool supports) override;
    bool IsBannerShowing() const override { return bannerShowing; }
    bool isBannerActive() const { return bannerState == BannerAdState::Active; }
    /// Shows the banner exactly when it has loaded and the screen allows it, and has the screen make room for it.
    void UpdateBanner();

    // Rewarded videos (orv_ads_manager_videos.cpp)

    bool IsRewardAdAvailable(std::string_view placementName) const;
    /// Plays a video that pays what `UXState` offers now, and `extraBucks` more, shown at once, when it has closed.
    /// `callback` gets false if none can be shown, and true once a watched one has closed; it is then for the requester
    /// to reveal the reward, which was credited hidden, through `RevealVideoReward`.
    ///
    /// A video that closes unpaid calls `closedUnpaid`, so that the requester can stop waiting. Its reward may still be
    /// reported afterwards, and then `callback` gets true after all. If the requester is gone, the reward just shows.
    void ShowRewardAd(std::string_view placement, Callback<bool> callback, Action closedUnpaid = {},
                      int extraBucks = 0);
    void NotifyRewardVideoFinished(bool success);
    /// The hidden part of the last watched video's reward that is still to be revealed.
    const Amount& UnrevealedVideoReward() const { return unrevealed; }
    /// Reveals up to `most` units of it, and gives how many.
    int RevealVideoReward(int most = std::numeric_limits<int>::max());

    // The game's own adverts

    /// They are switched off.
    const CustomAdProvider* GetCustomAd() const { return nullptr; }
    /// Shows one in place of a level's interstitial. `closed` lets the screen go on with its own overlays.
    Routine ShowCustomAdInAFrame(const CustomAdProvider* adToShow);

    InterstitialAdState interstitialState = InterstitialAdState::Idle;
    BannerAdState bannerState = BannerAdState::Idle;
    RewardAdState rewardAdState = RewardAdState::Idle;
    /// What the mediation service last said of videos.
    bool rewardAdAvailable = false;
    bool bannerShowing = false;
    /// Screen units to each of the banner's dots.
    float bannerScale = 1;
    /// The ids of the game's own adverts shown in this run.
    std::set<std::string> SeenCustomAds;

private:
    void InterstitialAdReadyEvent() override;
    void InterstitialAdLoadFailedEvent(std::string_view error) override;
    void InterstitialAdShowFailedEvent(std::string_view error) override;
    void InterstitialAdClickedEvent() override;
    void InterstitialAdOpenedEvent() override;
    void InterstitialAdClosedEvent() override;
    void BannerAdLoadedEvent() override;
    void BannerAdLoadFailedEvent(std::string_view error) override;
    void BannerAdClickedEvent() override;
    void RewardedVideoAvailabilityChangedEvent(bool available) override;
    void RewardedVideoAdOpenedEvent() override;
    void RewardedVideoAdClosedEvent() override;
    void RewardedVideoAdShowFailedEvent(std::string_view error) override;
    void RewardedVideoAdRewardedEvent(const AdPlacement& placement) override;
    void RewardedVideoAdClickedEvent(const AdPlacement& placement) override;
    Lifetime ListenerLifetime() const override { return GetLifetime(); }

    void ShowInterstitial();
    void GiveUpOnInterstitial();
    void GiveUpOnVideo();
    void ResetRewardAdState();
    void FinishRewardedVideo();

    bool currentUISupportsAds = false;
    RoutineHandle interstitialTimeout;
    RoutineHandle videoTimeout;
    Callback<bool> rewardAdCallback;
    Action closedUnpaidCallback;
    /// What the video that was asked for last pays. Its reward can arrive after `UXState` has moved on.
    Amount promised;
    int promisedExtraBucks = 0;
    /// The hidden part of a reward that has been granted, until its requester is told.
    std::optional<Amount> videoReward;
    Amount unrevealed;
};

}  // namespace quenzel
