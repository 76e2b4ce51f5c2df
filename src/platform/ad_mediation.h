#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/scene/ref.h"

namespace quenzel {

/// Adverts are measured in dots of a screen with so many to the inch.
inline constexpr float BaseDensity = 160;
inline constexpr Vec2 StandardBannerSize{320, 40};

/// A place in the game where a rewarded video is offered.
struct AdPlacement {
    std::string name;
    int rewardAmount = 0;
};

/// Hears what becomes of the adverts. A video's reward and its closing may be reported in either order.
class AdListener {
public:
    virtual void InterstitialAdReadyEvent() = 0;
    virtual void InterstitialAdLoadFailedEvent(std::string_view error) = 0;
    virtual void InterstitialAdShowFailedEvent(std::string_view error) = 0;
    virtual void InterstitialAdClickedEvent() = 0;
    virtual void InterstitialAdOpenedEvent() = 0;
    virtual void InterstitialAdClosedEvent() = 0;

    virtual void BannerAdLoadedEvent() = 0;
    virtual void BannerAdLoadFailedEvent(std::string_view error) = 0;
    virtual void BannerAdClickedEvent() = 0;

    virtual void RewardedVideoAvailabilityChangedEvent(bool available) = 0;
    virtual void RewardedVideoAdOpenedEvent() = 0;
    virtual void RewardedVideoAdClosedEvent() = 0;
    virtual void RewardedVideoAdShowFailedEvent(std::string_view error) = 0;
    virtual void RewardedVideoAdRewardedEvent(const AdPlacement& placement) = 0;
    virtual void RewardedVideoAdClickedEvent(const AdPlacement& placement) = 0;

    // Reports that a listener may do without.
    virtual void InterstitialAdShowSucceededEvent() {}
    virtual void BannerAdScreenPresentedEvent() {}
    virtual void BannerAdScreenDismissedEvent() {}
    virtual void BannerAdLeftApplicationEvent() {}

    /// Nothing may be reported once this has expired.
    virtual Lifetime ListenerLifetime() const = 0;

protected:
    ~AdListener() = default;
};

/// The service that fetches and shows adverts. Every answer comes on a later frame.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void Start(std::string_view appKey, const std::vector<std::string>& adUnits, AdListener& listener) = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;

    /// One banner of the standard size, at the top of the screen.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual std::optional<AdPlacement> GetPlacementInfo(std::string_view placement) const = 0;
    /// Whether the player has had all the videos that the placement allows for now.
    virtual bool IsPlacementCapped(std::string_view placement) const = 0;
};

}  // namespace quenzel
