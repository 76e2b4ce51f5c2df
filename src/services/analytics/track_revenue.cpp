/*
 * Reports ads, video offers, purchases, currency bundles and limited-time offers to analytics.
 * Most methods pass one event type and its fields to Send in a single call. TrackIapSuccess
 * assembles its event step by step instead, because the number of currency groups depends on what
 * was paid out. The video-offer reports take the offer's name, and partly its amount, from the
 * shared UXState at the moment of the call, so they must run while that offer is still the current
 * one there.
 */
#include "engine/device/device.h"
#include "services/analytics/field_groups.h"
#include "state/ux_state.h"

namespace quenzel {

using namespace tracking;

namespace {

// UXState::Instance has to exist, as it is dereferenced unchecked. An empty name becomes a field
// without a value, which AddField ignores, so no blank adOfferType is recorded.
Field OfferName() {
    const std::string& name = UXState::Instance->IncentOfferName;
    return {Param::adOfferType, name.empty() ? std::nullopt : TrackingValue(name)};
}

/// What the video on offer pays, if that is stamina or bucks.
Field OfferAmount() {
    const UXState& ux = *UXState::Instance;
    // The currency picks the parameter and the bonus is its value: Stamina with a bonus of 10
    // gives staminaRewarded = 10.
    if (ux.currencyFromVideoOffer == CurrencyType::Stamina) return {Param::staminaRewarded, ux.bonusFromVideoOffer};
    // Bucks go out under the name gemsRewarded, so Buck with a bonus of 5 gives gemsRewarded = 5.
    if (ux.currencyFromVideoOffer == CurrencyType::Buck) return {Param::gemsRewarded, ux.bonusFromVideoOffer};
    // A Field must be returned even when there is nothing to report. With no value in it, AddField
    // drops it and the parameter unknown is not stored.
    return {Param::unknown, std::nullopt};
}

// A null provider is allowed and yields a field without a value, so the event can still go out
// without customAdType.
Field CustomAdType(const CustomAdProvider* ad) {
    return {Param::customAdType, ad ? TrackingValue(ad->GetId()) : std::nullopt};
}

}  // namespace

void OrvAnalyticsManager::TrackAdViewed(const Puzzle* puzzle) {
    Send(Event::adViewed, puzzle);
}

void OrvAnalyticsManager::TrackAdClicked(const Puzzle* puzzle) {
    Send(Event::adClicked, puzzle);
}

void OrvAnalyticsManager::TrackBannerAdClicked() {
    Send(Event::bannerAdClicked);
}

void OrvAnalyticsManager::TrackRewardAdRequested() {
    Send(Event::rewardAdRequested);
}

void OrvAnalyticsManager::TrackRewardAdShown() {
    Send(Event::rewardAdShown);
}

void OrvAnalyticsManager::TrackRewardAdFailed(std::string_view reason) {
    Send(Event::rewardAdFailed, Field{Param::failureReason, reason});
}

// The amount comes from the reward that was given, wrapped as a list of one, and not from the
// bonus in UXState. The offer's name is still read there, so IncentOfferName must not be cleared
// before this call.
void OrvAnalyticsManager::TrackRewardAdWatched(const Reward& reward, UserState& userState) {
    Send(Event::rewardAdOfferWatched, Received{userState, {reward}}, OfferName());
}

// Shown, accepted and declined carry the same two fields, which lets the three be compared per
// offer. Each reads them afresh, so a change of offer in between shows up in the later report.
void OrvAnalyticsManager::TrackRewardAdOfferShown() {
    Send(Event::rewardAdOfferShown, OfferAmount(), OfferName());
}

void OrvAnalyticsManager::TrackRewardAdOfferAccept() {
    Send(Event::rewardAdOfferAccepted, OfferAmount(), OfferName());
}

void OrvAnalyticsManager::TrackRewardAdOfferDecline() {
    Send(Event::rewardAdOfferDeclined, OfferAmount(), OfferName());
}

void OrvAnalyticsManager::TrackCustomAdShown(const CustomAdProvider* ad) {
    Send(Event::customAdShown, CustomAdType(ad));
}

void OrvAnalyticsManager::TrackCustomAdClicked(const CustomAdProvider* ad) {
    Send(Event::customAdClicked, CustomAdType(ad));
}

void OrvAnalyticsManager::TrackCustomAdClosed(const CustomAdProvider* ad) {
    Send(Event::customAdClosed, CustomAdType(ad));
}

void OrvAnalyticsManager::TrackTryBuyIap(const Product& product) {
    Send(Event::tryBuyIap, product);
}

// For callers that have only an id. It sends the same event type as the overload above, but with
// productId as its one field.
void OrvAnalyticsManager::TrackTryBuyIap(std::string_view productId) {
    Send(Event::tryBuyIap, Field{Param::productId, productId});
}

// Makes two separate reports: one through AppsFlyer, which gets the product alone, and then the
// game's own iapSuccess event with the product and the currencies received.
void OrvAnalyticsManager::TrackIapSuccess(const Product& product, UserState& userState,
                                          const CurrencyAmounts& currenciesReceived) {
    AppsFlyerValidateAndTrackIap(product);
    TrackingEvent event = MakeEvent(Event::iapSuccess);
    AddGroups(event, product);
    for (const auto& [kind, amount] : currenciesReceived) {
        // Amounts of zero or less add no group: with 100 of one currency and 0 of another, just
        // the first appears in the event.
        if (amount > 0) AddGroups(event, ReceivedCurrency{userState, amount, kind});
    }
    // Nothing is sent before this call, and an event destroyed without it logs an error, so an
    // early return added above would lose the report.
    event.Track();
}

void OrvAnalyticsManager::TrackIapRestore(const Product& product) {
    Send(Event::iapRestored, product);
}

void OrvAnalyticsManager::TrackIapFailure(const Product& product, PurchaseFailureReason reason) {
    // Offline replaces only the reason Unknown; a more telling reason is kept even without a
    // connection. The connection is looked up now, at the time of reporting.
    const bool offline = reason == PurchaseFailureReason::Unknown && !Device::Get().internetReachable;
    // A cancelled purchase gets its own event type, and other reasons share iapFailure. The reason
    // is sent with both: Unknown without internet gives iapFailure with "Offline", Cancelled gives
    // iapCancelled with the name of that reason.
    Send(reason == PurchaseFailureReason::Cancelled ? Event::iapCancelled : Event::iapFailure, product,
         Field{Param::failureReason, offline ? "Offline" : NameOf(reason)});
}

void OrvAnalyticsManager::TrackIapInitializationFailed(std::string_view failReason) {
    Send(Event::iapInitializationFailed, Field{Param::failureReason, failReason});
}

void OrvAnalyticsManager::TrackIapUninitialized() {
    Send(Event::iapUninitialized);
}

void OrvAnalyticsManager::TrackTryRestoreIap() {
    Send(Event::tryRestoreIap);
}

void OrvAnalyticsManager::TrackIapRestoreSuccess() {
    Send(Event::iapRestoreSuccess);
}

void OrvAnalyticsManager::TrackIapRestoreFailure() {
    Send(Event::iapRestoreFailure);
}

void OrvAnalyticsManager::TrackShowIAPFailurePrompt1() {
    Send(Event::showIAPFailurePrompt1);
}

void OrvAnalyticsManager::TrackShowIAPFailurePrompt2() {
    Send(Event::showIAPFailurePrompt2);
}

void OrvAnalyticsManager::TrackDeclineIAPFailurePrompt1() {
    Send(Event::declineIAPFailurePrompt1);
}

void OrvAnalyticsManager::TrackDeclineIAPFailurePrompt2() {
    Send(Event::declineIAPFailurePrompt2);
}

void OrvAnalyticsManager::TrackSendIAPFeedback() {
    Send(Event::sendIAPFeedback);
}

void OrvAnalyticsManager::TrackShowIapConversion(std::string_view productId) {
    Send(Event::showIapConversion, Field{Param::productId, productId});
}

// Sends refillStamina, which is a different entry of the vocabulary from staminaRefilled.
void OrvAnalyticsManager::TrackStaminaRefilled(UserState& userState, int cost, CurrencyType type) {
    Send(Event::refillStamina, Spent{userState, cost, type});
}

// The user state is not read here: the attempt is described by package name and type alone, while
// the spent and received groups come with TrackCurrencyPackageBought.
void OrvAnalyticsManager::TrackTryBuyCurrencyPackage(UserState&, std::string_view packageName,
                                                     CurrencyBasedIAP::PackageType type) {
    Send(Event::tryBuyCurrencyPackage, Field{Param::packageId, packageName}, Field{Param::packageType, NameOf(type)});
}

void OrvAnalyticsManager::TrackCurrencyPackageBought(UserState& userState, int cost, CurrencyType costType,
                                                     std::string_view packageName, CurrencyBasedIAP::PackageType type,
                                                     const std::vector<Reward>& rewards) {
    Send(Event::currencyPackageBought, Field{Param::packageId, packageName}, Field{Param::packageType, NameOf(type)},
         Spent{userState, cost, costType}, Received{userState, rewards});
}

void OrvAnalyticsManager::TrackCurrencyPackageFailed(UserState&, std::string_view packageName,
                                                     CurrencyBasedIAP::PackageType type) {
    Send(Event::currencyPackageFailed, Field{Param::packageId, packageName}, Field{Param::packageType, NameOf(type)});
}

void OrvAnalyticsManager::TrackLimitedTimeOfferShown(const OfferOverlayInfo& overlay) {
    Send(Event::limitedTimeOfferShown, overlay);
}

void OrvAnalyticsManager::TrackLimitedTimeOfferNoThanks(const OfferOverlayInfo& overlay) {
    Send(Event::limitedTimeOfferNoThanks, overlay);
}

void OrvAnalyticsManager::TrackLimitedTimeMissOutGoBack(const OfferOverlayInfo& overlay) {
    Send(Event::limitedTimeMissOutGoBack, overlay);
}

void OrvAnalyticsManager::TrackLimitedTimeMissOutDecline(const OfferOverlayInfo& overlay) {
    Send(Event::limitedTimeMissOutDecline, overlay);
}

// Unlike the four overlay reports above, this sends the offer's id alone, and as a name: a
// TrackingValue made from a bare enumerator is Unsent and would be left out of the properties.
void OrvAnalyticsManager::TrackLimitedTimeOfferBought(const LimitedTimeOffer& offer) {
    Send(Event::limitedTimeOfferBought, Field{Param::limitedTimeOfferId, NameOf(offer.offerId)});
}

}  // namespace quenzel
