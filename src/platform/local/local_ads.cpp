/*
 * Acts as a local advert service whose outcomes are chosen by a StandInHost. Loading and showing
 * take an answer from the host at once, then report later through its Reply, with actions made by
 * Telling or Closing. Start must come first, since it sets the function those actions call. The
 * loaded flags and fullScreenAd are shared state: loading sets the flags, showing checks them in
 * ReasonNotToShow, and closing empties fullScreenAd.
 */
#include "platform/local/local_ads.h"

#include "platform/local/stand_in_views.h"
#include "platform/settings_file.h"

namespace quenzel {
namespace {

constexpr std::string_view NoFill = "No advert is to be had";
constexpr float LateRewardSeconds = 1;

}  // namespace

LocalAds::LocalAds(StandInHost& host) : host(host) {
    ReadSettingsFile(ServicesFile, [this](const Json& file) {
        for (const Json& record : Required<Json::array_t>(file, "adPlacements")) {
            Placement& placement = placements[Required<std::string>(record, "name")];
            placement.rewardAmount = Required<int>(record, "rewardAmount");
            placement.maxPerHour = Required<int>(record, "maxPerHour");
        }
    });
}

void LocalAds::Start(std::string_view, const std::vector<std::string>&, AdListener& newListener) {
    // The listener is held by reference, so its lifetime is tested at the moment of each report.
    // Once that has expired, late replies are dropped.
    tell = {*this, [&newListener, lifetime = newListener.ListenerLifetime()](const Report& report) {
                if (!lifetime.expired()) report(newListener);
            }};
    LoadVideo();
}

void LocalAds::SetPaused(bool paused) {
    // Coming back from a pause retries a video load that has not succeeded, and does nothing when
    // a video is ready.
    if (!paused && !videoLoaded) LoadVideo();
}

void LocalAds::LoadInterstitial() {
    // The answer is taken when the request is made and carried into the reply, so a later request
    // cannot change the outcome of this one.
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::InterstitialLoad);
    host.Reply(answer, Telling([this, answer](AdListener& listener) {
                   interstitialLoaded = !IsFailure(answer);
                   if (!interstitialLoaded) return listener.InterstitialAdLoadFailedEvent(NoFill);
                   listener.InterstitialAdReadyEvent();
               }));
}

void LocalAds::ShowInterstitial(std::string_view) {
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::Interstitial);
    const auto show = [this, answer](AdListener& listener) {
        // The exchange clears the flag even if the advert is then refused, so another attempt
        // needs a new LoadInterstitial.
        const std::string reason = ReasonNotToShow(std::exchange(interstitialLoaded, false), answer);
        if (!reason.empty()) return listener.InterstitialAdShowFailedEvent(reason);

        listener.InterstitialAdOpenedEvent();
        listener.InterstitialAdShowSucceededEvent();
        // A successful answer other than Usual builds no view, and the closing is reported by
        // itself in a further reply.
        if (answer != StandInAnswer::Usual) return host.Reply(Telling(&AdListener::InterstitialAdClosedEvent));
        fullScreenAd = BuildInterstitial(host.Object(), Telling(&AdListener::InterstitialAdClickedEvent),
                                         Closing(&AdListener::InterstitialAdClosedEvent));
    };
    host.Reply(answer, Telling(show));
}

void LocalAds::LoadBanner() {
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::BannerLoad);
    host.Reply(answer, Telling([this, answer](AdListener& listener) {
                   if (IsFailure(answer)) return listener.BannerAdLoadFailedEvent(NoFill);
                   // The old banner goes just before its successor is built. A failed load returns
                   // earlier and leaves it in place.
                   DestroyBanner();
                   banner = BuildBanner(host.Object(), Telling(&AdListener::BannerAdClickedEvent));
                   listener.BannerAdLoadedEvent();
               }));
}

void LocalAds::DisplayBanner() {
    if (banner) banner->SetActive(true);
}

void LocalAds::HideBanner() {
    if (banner) banner->SetActive(false);
}

void LocalAds::DestroyBanner() {
    if (banner) std::exchange(banner, nullptr)->SetActive(false).Destroy();
}

void LocalAds::ShowRewardedVideo(std::string_view name) {
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::Video);
    // A name that is not in the settings still gets a placement, with that name and a reward of 0.
    const AdPlacement placement = GetPlacementInfo(name).value_or(AdPlacement{std::string(name)});
    host.Reply(answer, Telling([this, answer, placement](AdListener& listener) {
                   // Unlike the interstitial's flag, this one is not cleared, so one successful
                   // load serves for several videos.
                   const std::string reason = ReasonNotToShow(videoLoaded, answer);
                   if (!reason.empty()) return listener.RewardedVideoAdShowFailedEvent(reason);
                   listener.RewardedVideoAdOpenedEvent();
                   PlayVideo(placement, answer);
               }));
}

std::optional<AdPlacement> LocalAds::GetPlacementInfo(std::string_view name) const {
    const auto found = placements.find(name);
    if (found == placements.end()) return std::nullopt;
    return AdPlacement{found->first, found->second.rewardAmount};
}

bool LocalAds::IsPlacementCapped(std::string_view name) const {
    const auto found = placements.find(name);
    // A placement that is not in the settings has no limit.
    if (found == placements.end()) return false;
    const auto hourAgo = Clock::Get().UtcNow() - std::chrono::hours(1);
    const auto isRecent = [hourAgo](Clock::Instant time) { return time > hourAgo; };
    // With a limit of 3 and rewards 70, 50, 20 and 5 minutes ago, three are recent and the
    // placement is capped. Ten minutes later the second is exactly an hour old and no longer
    // counts, which leaves two.
    return std::ranges::count_if(found->second.rewardTimes, isRecent) >= found->second.maxPerHour;
}

Action LocalAds::Telling(Report report) {
    // The function is looked up when the action runs, not when it is made, so reports go to the
    // listener of the latest Start.
    return {*this, [this, report] { tell(report); }};
}

Action LocalAds::Closing(Report report) {
    return {*this, [this, report] {
                // The first call empties fullScreenAd, so a repeated close does nothing and the
                // report goes out once. It is emptied before the report, so a listener that asks
                // for another advert is not refused on account of this one.
                if (!fullScreenAd) return;
                std::exchange(fullScreenAd, nullptr)->SetActive(false).Destroy();
                tell(report);
            }};
}

// An empty result means that the advert may be shown. The order decides which reason is given: an
// advert on screen comes before a lost connection, and that before a failed load.
std::string LocalAds::ReasonNotToShow(bool loaded, StandInAnswer answer) const {
    if (fullScreenAd) return "Another advert is on screen";
    if (answer == StandInAnswer::Offline) return "There is no connection";
    if (!loaded || IsFailure(answer)) return std::string(NoFill);
    return {};
}

void LocalAds::LoadVideo() {
    const StandInAnswer answer = host.TakeAnswer(StandInRequest::VideoLoad);
    host.Reply(answer, Telling([this, answer](AdListener& listener) {
                   videoLoaded = !IsFailure(answer);
                   listener.RewardedVideoAvailabilityChangedEvent(videoLoaded);
               }));
}

void LocalAds::PlayVideo(const AdPlacement& placement, StandInAnswer answer) {
    const Action reward = Telling([this, placement](AdListener& listener) {
        const auto found = placements.find(placement.name);
        // The time is noted when the reward is given, not when the video starts, so a video
        // without a reward does not count towards the hourly limit.
        if (found != placements.end()) found->second.rewardTimes.push_back(Clock::Get().UtcNow());
        listener.RewardedVideoAdRewardedEvent(placement);
    });

    if (answer == StandInAnswer::Usual) {
        const Action click =
            Telling([placement](AdListener& listener) { listener.RewardedVideoAdClickedEvent(placement); });
        fullScreenAd = BuildVideo(host.Object(), click, reward, Closing(&AdListener::RewardedVideoAdClosedEvent));
        return;
    }
    // Without a view, the answer sets the order of reports. Succeed sends the reward and then the
    // closing, while CloseFirst sends the closing now and the reward a second later. Other answers
    // that get this far send the closing alone.
    if (answer == StandInAnswer::Succeed) host.Reply(reward);
    host.Reply(Telling(&AdListener::RewardedVideoAdClosedEvent));
    if (answer == StandInAnswer::CloseFirst) host.Reply(reward, LateRewardSeconds);
}

}  // namespace quenzel
