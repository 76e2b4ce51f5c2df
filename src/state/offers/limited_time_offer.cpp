/*
 * Loads a limited-time offer with its conditions and reminder from the design, and tests a
 * condition against player data. When the offer's advert is chosen, its id is left in the shared
 * `UXState`.
 */
#include "state/offers/limited_time_offer.h"

#include "base/json.h"
#include "state/design/design_reader.h"
#include "state/screens.h"
#include "state/ux_state.h"

namespace quenzel {

void LimitedTimePredicate::Read(DesignReader& in) {
    in.Required("key", key);
    in.Required("value", value);
}

bool LimitedTimePredicate::Holds(const Json& userData) const {
    const Json& entry = Member(userData, key);
    // The type is tested first, because a number turned into text could equal `value`.
    return entry.is_string() && AsText(entry) == value;
}

void LimitedTimePush::Read(DesignReader& in) {
    // `IsDefined` tests this token and the offset, so a push that was never read, with "" and 0,
    // counts as undefined.
    in.Required("messageToken", messageToken);
    in.Optional("notifType", notifType);
    in.Required("scheduleOffset", scheduleOffset);
}

void LimitedTimeOffer::Read(DesignReader& in) {
    in.Required("offerId", offerId);
    in.Optional("groupType", groupType);
    in.Required("iapOfferId", iapOfferId);
    in.Required("duration", duration);
    in.Optional("startCooldown", startCooldown);
    in.Optional("adWeight", adWeight);
    in.Optional("iapCell", iapCell);
    in.Optional("activatePredicates", activatePredicates);
    in.Optional("expirePredicates", expirePredicates);
    in.Optional("lastChancePush", lastChancePush);
    in.Optional("firstTimeOverlay", firstTimeOverlay);
    in.Optional("lastChanceOverlay", lastChanceOverlay);
    in.Optional("advertiseOverlay", advertiseOverlay);
}

void LimitedTimeOffer::OnAdChosen() const {
    // The manager sets this same field before it shows an offer's overlay; it holds one offer, so
    // the latest wins.
    UXState::Instance->limitedTimeOfferType = offerId;
}

}  // namespace quenzel
