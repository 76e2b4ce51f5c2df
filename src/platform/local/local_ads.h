#pragma once

#include <functional>
#include <map>

#include "engine/clock.h"
#include "platform/ad_mediation.h"
#include "platform/local/stand_in_host.h"

namespace quenzel {

/// Shows cards that are plainly marked as placeholders where adverts would be. Its placements are those of
/// `design/services.json`.
class LocalAds : public AdMediation, public Tracked {
public:
    /// Throws `BadInput` if the placements are malformed.
    explicit LocalAds(StandInHost& host);

    void Start(std::string_view appKey, const std::vector<std::string>& adUnits, AdListener& newListener) override;
    /// A video that could not be had is asked for again on coming back.
    void SetPaused(bool paused) override;

    void LoadInterstitial() override;
    void ShowInterstitial(std::string_view placement) override;

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void ShowRewardedVideo(std::string_view placement) override;
    std::optional<AdPlacement> GetPlacementInfo(std::string_view placement) const override;
    bool IsPlacementCapped(std::string_view placement) const override;

private:
    using Report = std::function<void(AdListener&)>;

    struct Placement {
        int rewardAmount = 0;
        int maxPerHour = 0;
        std::vector<Clock::Instant> rewardTimes;
    };

    /// The action that makes the report, if the listener is still there by then.
    Action Telling(Report report);
    /// The action that takes the full-screen advert down and then makes the report, once.
    Action Closing(Report report);
    /// Why a full-screen advert cannot be shown, or nothing if it can.
    std::string ReasonNotToShow(bool loaded, StandInAnswer answer) const;
    void LoadVideo();
    void PlayVideo(const AdPlacement& placement, StandInAnswer answer);

    StandInHost& host;
    std::map<std::string, Placement, std::less<>> placements;
    Callback<const Report&> tell;
    bool interstitialLoaded = false;
    bool videoLoaded = false;
    Ref<SceneObject> banner;
    Ref<SceneObject> fullScreenAd;
};

}  // namespace quenzel
