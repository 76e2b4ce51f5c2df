/*
 * Runs interstitials, the banner and the game's own adverts as small state machines fed by the
 * mediation service's events. Load and show requests are accepted just in certain states, and the
 * listener methods move the state on when the service answers. Each request sets its state before
 * it calls the service, so that an answer arriving during the call is not overwritten. Buying ad
 * removal puts both kinds into Disabled, which the load methods refuse to leave. Rewarded videos
 * share the class but are handled elsewhere.
 */
#include "services/ads/orv_ads_manager.h"

#include "engine/screen.h"
#include "platform/platform.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/safe_area.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr std::string_view InterstitialPlacement = "Level_Start";
constexpr std::string_view InterstitialAdType = "interstitial";

AdMediation& Mediation() {
    return Platform::Get().ads;
}

// Null when no level is current, and the click and view trackers are then handed that null.
const Puzzle* CurrentPuzzle() {
    const auto level = UserState::Instance->CurrentLevel();
    return level ? level->Puzzle : nullptr;
}

}  // namespace

void OrvAdsManager::Awake() {
    // A second instance stops here, so it neither connects itself to the state nor starts the
    // service again.
    if (!BecomeInstance()) return;
    UserState::Instance->ads.Connect(*this);
    Mediation().Start(Platform::Get().settings.adAppKey, {"interstitial", "banner", "rewardedvideo"}, *this);
}

void OrvAdsManager::Start() {
    if (UIManager::Instance) UIManager::Instance->banner.Connect(*this);
}

void OrvAdsManager::OnPause(bool paused) {
    Mediation().SetPaused(paused);
}

void OrvAdsManager::OnBoughtAdsFree(bool didBuy) {
    if (!didBuy) return;
    // This has to come before the states change, because isBannerActive reads bannerState.
    if (isBannerActive()) Mediation().DestroyBanner();
    interstitialState = InterstitialAdState::Disabled;
    bannerState = BannerAdState::Disabled;
    // With the banner no longer active, this clears bannerShowing and lets the screen take its
    // space back.
    UpdateBanner();
}

// Interstitials

bool OrvAdsManager::IsShowingInterstitial() const {
    return interstitialState == InterstitialAdState::PendingShow || interstitialState == InterstitialAdState::Showing;
}

void OrvAdsManager::LoadInterstitialAd() {
    // A closed or failed advert may be followed by a new request. One that is loading, ready or on
    // screen is left alone, and Disabled stays as it is.
    if (interstitialState != InterstitialAdState::Idle && interstitialState != InterstitialAdState::Unavailable) return;
    interstitialState = InterstitialAdState::RequestInFlight;
    Mediation().LoadInterstitial();
}

void OrvAdsManager::ShowStartLevelAd() {
    UserState& user = *UserState::Instance;
    const bool due = UXState::Instance->HasCompletedALevelThisSession && user.ShouldShowLevelAd && !user.IsAdFree;
    if (!due || interstitialState != InterstitialAdState::Ready) return;
    // Recorded when the advert is asked for, so it counts even if the advert then fails to open.
    user.LevelStartAdShown();
    ShowInterstitial();
}

void OrvAdsManager::ShowForegroundAd() {
    if (interstitialState == InterstitialAdState::Ready && UserState::Instance->IsInterstitialAdEligible()) {
        ShowInterstitial();
    }
}

void OrvAdsManager::ShowInterstitial() {
    interstitialState = InterstitialAdState::PendingShow;
    interstitialTimeout.Stop();
    // The old timer is stopped first, or it could cut short the wait of this new request.
    interstitialTimeout = RunAfter(ShowTimeout, {*this, &OrvAdsManager::GiveUpOnInterstitial});
    Mediation().ShowInterstitial(InterstitialPlacement);
}

void OrvAdsManager::GiveUpOnInterstitial() {
    // The timer is not stopped when the advert opens, so it may fire while one is showing or
    // already closed. Just a request that is still waiting is given up.
    if (interstitialState == InterstitialAdState::PendingShow) interstitialState = InterstitialAdState::Unavailable;
}

void OrvAdsManager::InterstitialAdReadyEvent() {
    interstitialState = InterstitialAdState::Ready;
}

void OrvAdsManager::InterstitialAdLoadFailedEvent(std::string_view) {
    interstitialState = InterstitialAdState::Unavailable;
}

void OrvAdsManager::InterstitialAdShowFailedEvent(std::string_view) {
    interstitialState = InterstitialAdState::Unavailable;
}

void OrvAdsManager::InterstitialAdClickedEvent() {
    OrvAnalyticsManager::Instance->TrackAdClicked(CurrentPuzzle());
    OrvAnalyticsManager::Instance->AppsFlyerLogAdClickedEvent(InterstitialAdType);
}

void OrvAdsManager::InterstitialAdOpenedEvent() {
    interstitialState = InterstitialAdState::Showing;
    OrvAnalyticsManager::Instance->TrackAdViewed(CurrentPuzzle());
    OrvAnalyticsManager::Instance->AppsFlyerLogAdViewedEvent(InterstitialAdType);
    UserState::Instance->HasSeenInterstitialAd = true;
}

void OrvAdsManager::InterstitialAdClosedEvent() {
    // Idle allows the next load, but nothing is requested from here.
    interstitialState = InterstitialAdState::Idle;
}

// The banner

void OrvAdsManager::LoadBannerAd() {
    // Stricter than for interstitials: a banner that failed stays Unavailable and is not requested
    // again through here.
    if (bannerState != BannerAdState::Idle) return;
    bannerScale = Screen::Get().Density() / BaseDensity;
    bannerState = BannerAdState::Loading;
    Mediation().LoadBanner();
}

void OrvAdsManager::SetCurrentUISupportsAds(bool supports) {
    currentUISupportsAds = supports;
    UpdateBanner();
}

void OrvAdsManager::UpdateBanner() {
    const bool show = currentUISupportsAds && isBannerActive();
    // The service is called just when the answer changes. The flag is already updated by then, so
    // the scene below is told the new value, and it is told even without a change.
    if (std::exchange(bannerShowing, show) != show) show ? Mediation().DisplayBanner() : Mediation().HideBanner();
    if (UIManager::Instance && UIManager::Instance->ActiveScene) {
        UIManager::Instance->ActiveScene->RefreshBannerSafeArea(bannerShowing);
    }
}

void OrvAdsManager::BannerAdLoadedEvent() {
    bannerShowing = false;
    // Ads may have been removed while the banner was loading, so it is thrown away on arrival.
    if (bannerState == BannerAdState::Disabled) return Mediation().DestroyBanner();

    // The size is cut to whole screen units: a side of 50 dots at a scale of 2.625 is 131.25 and
    // becomes 131.
    if (UIManager::Instance) SafeAreaResizer::bannerDimentions() = glm::trunc(StandardBannerSize * bannerScale);
    // Hiding makes the service agree with the flag cleared above. UpdateBanner then shows the
    // banner if the screen allows it, which needs the Active state to be set first.
    Mediation().HideBanner();
    bannerState = BannerAdState::Active;
    UpdateBanner();
}

void OrvAdsManager::BannerAdLoadFailedEvent(std::string_view) {
    bannerState = BannerAdState::Unavailable;
}

void OrvAdsManager::BannerAdClickedEvent() {
    OrvAnalyticsManager::Instance->TrackBannerAdClicked();
}

// The game's own adverts

Routine OrvAdsManager::ShowCustomAdInAFrame(const CustomAdProvider* adToShow) {
    co_await EndOfFrame();
    co_await EndOfFrame();

    UserState::Instance->LevelStartAdShown();
    SetCurrentUISupportsAds(false);
    adToShow->OnAdChosen();
    UXState::Instance->activeAdProvider = adToShow;
    OrvAnalyticsManager::Instance->TrackCustomAdShown(adToShow);
    SeenCustomAds.insert(adToShow->GetId());

    // An advert that came between a level and its next prompt lets that prompt come once it has gone.
    const auto finish = [] {
        UXState::Instance->activeAdProvider = nullptr;
        const Ref<OrvWindow>& window = UIManager::Instance->ActiveScene;
        // The player may have moved on by the time the advert closes, so the prompt is tried just
        // on a puzzle scene.
        if (window && window->WindowType() == WindowType::PuzzleScene) window->TryShowFTUEOverlay();
    };
    UserState::Instance->screens->ShowOverlay(adToShow->GetOverlay(), {*this, finish});
}

}  // namespace quenzel
