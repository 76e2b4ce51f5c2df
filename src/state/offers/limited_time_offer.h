#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "base/json_fwd.h"
#include "state/offers/custom_ad_provider.h"

namespace quenzel {

class DesignReader;

/// The kinds of reminder.
QUENZEL_ENUM(NotifType, dailyCatch = 100, twoDayLapser = 200, sixDayLapser = 300, energyRefill = 400,
             eventReminder = 500);

struct LimitedTimePredicate {
    void Read(DesignReader& in);
    /// Whether the player data has exactly this text under the key. A number never matches.
    bool Holds(const Json& userData) const;

    std::string key;
    std::string value;
};

/// A reminder that an offer is about to end.
struct LimitedTimePush {
    void Read(DesignReader& in);
    bool IsDefined() const { return !messageToken.empty() && scheduleOffset > 0; }

    /// The key of its text.
    std::string messageToken;
    NotifType notifType = NotifType::eventReminder;
    /// Seconds before the end.
    int scheduleOffset = 0;
};

/// The design record of a store product that is offered for a while once the player meets its conditions.
struct LimitedTimeOffer final : CustomAdProvider {
    QUENZEL_NESTED_ENUM(Type, Undefined, StarterBundle, RemoveAdsSale, GemOffer, InitialOffer, SecondOffer, ThirdOffer);
    QUENZEL_NESTED_ENUM(Group, UnGrouped);
    QUENZEL_NESTED_ENUM(Status, Available, Active, Expired, Invalid, Bought, PendingShow);

    void Read(DesignReader& in);

    OverlayType GetOverlay() const override { return advertiseOverlay; }
    int GetWeight() const override { return adWeight; }
    void OnAdChosen() const override;
    std::string GetId() const override { return NameOf(offerId); }

    Type offerId = Type::Undefined;
    Group groupType = Group::UnGrouped;
    /// The store product that it sells.
    std::string iapOfferId;
    /// Seconds for which it is active.
    int duration = 0;
    /// Seconds from its start until it is active.
    int startCooldown = 0;
    int adWeight = 1;
    /// The id of the template of its cell in the store; empty for none.
    std::string iapCell;
    /// It starts when all of these hold.
    std::vector<LimitedTimePredicate> activatePredicates;
    /// It will never start once all of these hold, if there are any.
    std::vector<LimitedTimePredicate> expirePredicates;
    LimitedTimePush lastChancePush;
    OverlayType firstTimeOverlay{};
    OverlayType lastChanceOverlay{};
    OverlayType advertiseOverlay{};
};

}  // namespace quenzel
