/*
 * Starts events with the fields they share and follows the life of the app: launch, going to the
 * background and coming back. Awake identifies the device and reports the launch, Start connects
 * the screens, and OnPause measures an absence to decide on a new session and an advert. The short
 * Track methods go through Send, which calls MakeEvent, adds the groups and tracks the event. The
 * AppsFlyer and FB methods bypass that path and call the platform's attribution and social
 * services directly.
 */
#include "services/analytics/orv_analytics_manager.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/device/device.h"
#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/field_groups.h"
#include "state/design/design_information.h"
#include "state/helpers/current_bundle_version.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

using namespace tracking;

namespace {

void LogAdEvent(std::string_view event, std::string_view adType) {
    const std::string type(adType);
    Platform::Get().attribution.LogEvent(event, {{"fb_ad_type", type}, {"ad_type", type}});
}

}  // namespace

std::vector<Reward> OrvAnalyticsManager::CombineRewards(const std::vector<Reward>& earnedRewards) {
    std::vector<Reward> combined;
    for (const Reward& reward : earnedRewards) {
        // Searched afresh for each reward, since emplace_back may move the elements. Coins 5, gems
        // 2, coins 3 come out as coins 8, gems 2.
        const auto sum = std::ranges::find(combined, reward.type, &Reward::type);
        if (sum == combined.end()) {
            combined.emplace_back(reward.type, reward.amount);
        } else {
            sum->amount = SaturatingAdd(sum->amount, reward.amount);
        }
    }
    return combined;
}

TrackingEvent OrvAnalyticsManager::MakeEvent(OrvTrackingEventType eventType, const UserState* userState) {
    const ServiceSettings& settings = Platform::Get().settings;
    TrackingEvent event(eventType);
    event.AddField(Param::appId, settings.appId)
        .AddField(Param::appVersion, CurrentBundleVersion::fullVersion)
        .AddField(Param::clientVersion, settings.clientVersion);
    // Even the instance may be null or not loaded yet, and the event then has the app's fields
    // alone.
    if (!userState) userState = UserState::Instance.Get();
    if (userState && userState->HasLoaded()) AddFields(event, *userState);
    return event;
}

void OrvAnalyticsManager::Awake() {
    // An object that does not become the instance stops here, so it reports no launch of its own.
    if (!BecomeInstance()) return;
    BecomeReporter(*this);
    // Comes before the first events, so that the device is identified when they are sent.
    Platform::Get().analytics.Identify(Device::Get().UniqueId());
    TrackAppColdOpened();
    TrackNewSession();
}

void OrvAnalyticsManager::Start() {
    if (UIManager::Instance) UIManager::Instance->reporter.Connect(*this);
}

void OrvAnalyticsManager::OnPause(bool paused) {
    const bool hadLaunched = std::exchange(HasLaunched, true);
    if (paused) {
        TrackAppBackgrounded();
        backgroundTime = CurrentClientTime();
        return;
    }

    // A device may announce a return as the game starts.
    if (!hadLaunched) return;
    TrackAppOpenedFromBackground();
    // 0 means that no time was noted; subtracting it would turn the whole clock reading into an
    // absence.
    if (backgroundTime < 1) return;
    const std::int64_t secondsAway = CurrentClientTime() - backgroundTime;
    // An absence of 600 seconds keeps the session and 601 begins a new one. The advert has its own
    // threshold and is judged apart.
    if (secondsAway > NewSessionThreshold) TrackNewSession();
    if (secondsAway > DesignInformation::Instance->ForegroundAdThreshold) OrvAdsManager::Instance->ShowForegroundAd();
}

void OrvAnalyticsManager::TrackAppColdOpened() {
    Send(Event::appColdOpened);
}

void OrvAnalyticsManager::TrackNewSession() {
    Send(Event::newSession);
}

void OrvAnalyticsManager::TrackAppBackgrounded() {
    // Built by hand, because the window can be named only while a scene is active.
    TrackingEvent event = MakeEvent(Event::appBackgrounded);
    if (UIManager::Instance && UIManager::Instance->ActiveScene) {
        event.AddField(Param::windowID, NameOf(UIManager::Instance->ActiveScene->WindowType()));
    }
    event.Track();
}

void OrvAnalyticsManager::TrackAppOpenedFromBackground() {
    Send(Event::appOpenedFromBackground);
}

void OrvAnalyticsManager::AppsFlyerLogAdClickedEvent(std::string_view adType) {
    LogAdEvent("ad_click", adType);
}

void OrvAnalyticsManager::AppsFlyerLogAdViewedEvent(std::string_view adType) {
    LogAdEvent("ad_impression", adType);
}

void OrvAnalyticsManager::AppsFlyerLogAchieveLevelEvent(std::string_view level) {
    Platform::Get().attribution.LogEvent("af_level_achieved", {{"af_level", std::string(level)}});
}

void OrvAnalyticsManager::AppsFlyerValidateAndTrackIap(const Product& product) {
    // With exceptions off, a malformed receipt gives a discarded value instead of throwing.
    const Json receipt = Json::parse(product.receipt, nullptr, /*allow_exceptions=*/false);
    Attribution::Purchase purchase;
    purchase.storeKey = Platform::Get().settings.storeKey;
    purchase.signature = AsText(Member(receipt, "signature"));
    purchase.purchaseData = AsText(Member(receipt, "json"));
    purchase.price = fmt::to_string(product.price);
    purchase.currencyCode = product.currencyCode;
    // The callbacks capture nothing, so they do not depend on the product or this object still
    // being there when the answer comes.
    Platform::Get().attribution.ValidateAndTrackPurchase(
        purchase, [](std::string_view result) { Log::Info("didFinishValidateReceipt: {}", result); },
        [](std::string_view error) { Log::Info("didFinishValidateReceiptWithError: {}", error); });
}

void OrvAnalyticsManager::FBLogEvent(std::string_view eventType) {
    Platform::Get().social.LogAppEvent(eventType, {});
}

}  // namespace quenzel
