#pragma once

#include "services/analytics/tracking_event.h"
#include "state/offers/limited_time_offer.h"
#include "state/player/currency_type.h"

namespace quenzel {

class UserCurrency;
class UserEventState;
class UserPuzzleState;
class UserState;
class UserTanksState;
struct Product;
struct Puzzle;
struct Reward;

/// What the reports say of a limited-time offer's overlay.
struct OfferOverlayInfo {
    LimitedTimeOffer::Type OfferId = LimitedTimeOffer::Type::Undefined;
    bool isLastChance = false;
};

/// The groups of fields that describe the game's objects in a report. Each returns the event it was given.
namespace AnalyticsExtensions {

TrackingEvent& AddFields(TrackingEvent& event, const UserState& userState);
TrackingEvent& AddFields(TrackingEvent& event, const UserTanksState& tankState);
TrackingEvent& AddFields(TrackingEvent& event, const Puzzle& puzzle);
TrackingEvent& AddFields(TrackingEvent& event, const UserPuzzleState& state);
TrackingEvent& AddFields(TrackingEvent& event, const Product& product);
TrackingEvent& AddFields(TrackingEvent& event, const OfferOverlayInfo& overlay);
TrackingEvent& AddFields(TrackingEvent& event, const UserEventState& eventState);

/// Null adds nothing.
template <class Source>
TrackingEvent& AddFields(TrackingEvent& event, const Source* source) {
    return source ? AddFields(event, *source) : event;
}

// A wallet is reported as it is after the change, hidden part included. `hasBeenAdded` says whether it is so already.
TrackingEvent& AddReceivedReward(TrackingEvent& event, const Reward& reward, UserState& userState, bool hasBeenAdded);
TrackingEvent& AddReceivedCurrency(TrackingEvent& event, int received, const UserCurrency& currency, bool hasBeenAdded);
TrackingEvent& AddSpentCurrency(TrackingEvent& event, int spent, const UserCurrency& currency);

/// `Gem` and "Wallet" give `gemsWallet`. A currency that has no such key is logged and gives `unknown`.
OrvTrackingParam CurrencyTrackingField(CurrencyType kind, std::string_view suffix);

inline OrvTrackingParam WalletTrackingField(CurrencyType kind) {
    return CurrencyTrackingField(kind, "Wallet");
}

inline OrvTrackingParam SpentTrackingField(CurrencyType kind) {
    return CurrencyTrackingField(kind, "Spent");
}

inline OrvTrackingParam ReceivedTrackingField(CurrencyType kind) {
    return CurrencyTrackingField(kind, "Received");
}

}  // namespace AnalyticsExtensions
}  // namespace quenzel
