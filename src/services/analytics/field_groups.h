#pragma once

#include "services/analytics/orv_analytics_manager.h"
#include "state/player/user_state.h"

/// Lets each report be written as the list of what it says:
///
///     Send(Event::fishBought, Field{Param::fishId, fish.Id}, Spent{userState, cost, costType});
///
/// A group is one of the records below, anything that `AnalyticsExtensions::AddFields` takes, or a pointer to either,
/// which adds nothing when null.
namespace quenzel::tracking {

using Event = OrvTrackingEventType;
using Param = OrvTrackingParam;
using AnalyticsExtensions::AddFields;

struct Field {
    Param param;
    TrackingValue value;
};

// These have left the player's balances, or reached them, already.

struct Spent {
    UserState& user;
    int amount;
    CurrencyType kind;
};

struct ReceivedCurrency {
    UserState& user;
    int amount;
    CurrencyType kind;
};

struct Received {
    UserState& user;
    std::vector<Reward> rewards;
};

inline TrackingEvent& AddFields(TrackingEvent& event, const Field& field) {
    return event.AddField(field.param, field.value);
}

inline TrackingEvent& AddFields(TrackingEvent& event, const Spent& spent) {
    const UserCurrency* balance = spent.user.GetUserCurrency(spent.kind);
    return balance ? AnalyticsExtensions::AddSpentCurrency(event, spent.amount, *balance) : event;
}

inline TrackingEvent& AddFields(TrackingEvent& event, const ReceivedCurrency& received) {
    const UserCurrency* balance = received.user.GetUserCurrency(received.kind);
    return balance ? AnalyticsExtensions::AddReceivedCurrency(event, received.amount, *balance, true) : event;
}

inline TrackingEvent& AddFields(TrackingEvent& event, const Received& received) {
    for (const Reward& reward : received.rewards)
        AnalyticsExtensions::AddReceivedReward(event, reward, received.user, true);
    return event;
}

template <class... Groups>
void AddGroups([[maybe_unused]] TrackingEvent& event, const Groups&... groups) {
    (AddFields(event, groups), ...);
}

template <class... Groups>
void Send(Event type, const Groups&... groups) {
    TrackingEvent event = OrvAnalyticsManager::MakeEvent(type);
    AddGroups(event, groups...);
    event.Track();
}

}  // namespace quenzel::tracking
