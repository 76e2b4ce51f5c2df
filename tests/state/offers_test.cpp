/*
 * Checks how limited-time offers become available, are shown, run out, are bought and are saved.
 * UpdateOffers is the step that moves them on, so the tests skip the clock, call it through
 * UpdateAfter, and compare the overlays it opened and the status it left behind. Overlays stay
 * open until CloseOverlay, and that decides what the next update may show.
 */
#include "state/offers/limited_time_offer_manager.h"
#include "support/features_test.h"

namespace quenzel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Offer = LimitedTimeOffer::Type;
using enum LimitedTimeOffer::Status;

class OffersTest : public FeaturesTest {
protected:
    static LimitedTimeOfferManager& Offers() { return *User().LimitedTimeOfferManager; }

    /// The overlays that an update shows after so many seconds.
    std::vector<OverlayType> UpdateAfter(int seconds) {
        Clock::Get().Skip(seconds);
        Offers().UpdateOffers();
        // The exchange empties the list, so a check sees the overlays opened since the last one
        // and no earlier ones.
        return std::exchange(overlaysShown, {});
    }
};

TEST_F(OffersTest, StartOneAtATimeAndEndByTheClock) {
    EXPECT_THAT(UpdateAfter(0), IsEmpty());
    GoToLevel(2);
    EXPECT_THAT(UpdateAfter(0), ElementsAre(OverlayType::StarterBundle));
    EXPECT_EQ(Ux().limitedTimeOfferType, Offer::StarterBundle);
    EXPECT_EQ(Offers().StatusForOffer(Offer::GemOffer), Available);
    EXPECT_THAT(UpdateAfter(0), IsEmpty());
    // The second update takes the gem offer only as far as pending, since its delay has yet to
    // pass.
    EXPECT_EQ(Offers().StatusForOffer(Offer::GemOffer), PendingShow);

    // A delayed offer runs its full time from when it is first shown.
    SaveAndRestart();
    EXPECT_THAT(UpdateAfter(200), ElementsAre(OverlayType::GemOffer));
    CloseOverlay();
    UpdateAfter(499);
    EXPECT_EQ(Offers().StatusForOffer(Offer::GemOffer), Active);
    UpdateAfter(1);
    EXPECT_EQ(Offers().StatusForOffer(Offer::GemOffer), Expired);

    // The last chance comes back at each update until it is declined, though never while it is on screen.
    EXPECT_THAT(UpdateAfter(300), ElementsAre(OverlayType::GenericLimitedTimeLastChanceOverlay));
    EXPECT_THAT(UpdateAfter(0), IsEmpty());
    CloseOverlay();
    EXPECT_THAT(UpdateAfter(0), ElementsAre(OverlayType::GenericLimitedTimeLastChanceOverlay));
    CloseOverlay();
    Offers().DeclineLastChance(Offer::StarterBundle);
    EXPECT_THAT(UpdateAfter(0), IsEmpty());

    // A predicate on a count never holds.
    EXPECT_EQ(Offers().StatusForOffer(Offer::RemoveAdsSale), Available);
    GoToLevel(3);
    UpdateAfter(0);
    // No time passes here: the move to level 3 alone takes the offer from Available to Expired.
    EXPECT_EQ(Offers().StatusForOffer(Offer::RemoveAdsSale), Expired);
}

TEST_F(OffersTest, AFirstTimeOverlayAndALastChanceDueTogetherComeOneAfterTheOther) {
    GoToLevel(2);
    UpdateAfter(0);
    CloseOverlay();
    EXPECT_EQ(Offers().StatusForOffer(Offer::GemOffer), Available);
    UpdateAfter(0);
    ASSERT_EQ(Offers().StatusForOffer(Offer::GemOffer), PendingShow);

    // The gem offer turns active as the starter bundle runs out.
    EXPECT_THAT(UpdateAfter(1000), ElementsAre(OverlayType::GemOffer));
    EXPECT_EQ(Ux().limitedTimeOfferType, Offer::GemOffer);
    CloseOverlay();
    // Closing the first overlay opens the waiting one without another update, and the offer type
    // in Ux() changes along with it.
    EXPECT_THAT(overlaysShown, ElementsAre(OverlayType::GenericLimitedTimeLastChanceOverlay));
    EXPECT_EQ(Ux().limitedTimeOfferType, Offer::StarterBundle);
}

TEST_F(OffersTest, WaitForTheStore) {
    GoToLevel(2);
    // A newly built platform has a store that is not ready yet, so the starter bundle that level 2
    // would bring stays unshown.
    platform.reset();
    platform.emplace();
    EXPECT_THAT(UpdateAfter(0), IsEmpty());
}

TEST_F(OffersTest, APurchaseUsesUpOnlyARunningOffer) {
    Offers().ForceStartOffer(Offer::StarterBundle);
    Offers().ForceStartOffer(Offer::GemOffer);
    EXPECT_EQ(Offers().GetAdvertisableOffers({}).at(0).first, 4);
    // Without the starter bundle nothing is left to advertise, for the gem offer is still waiting
    // to be shown, as its status below tells.
    EXPECT_THAT(Offers().GetAdvertisableOffers({"StarterBundle"}), IsEmpty());

    // A purchase that grants nothing has failed, and leaves the offer running.
    User().OnIapSuccess({.id = "720Gems", .payouts = {{PayoutType::Currency, "Pearls", 5}}});
    EXPECT_EQ(Offers().StatusForOffer(Offer::StarterBundle), Active);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to add payout: Currency Pearls 5"));

    for (const char* product : {"240Gems", "720Gems"}) {
        Script(StandInRequest::Purchase, StandInAnswer::Succeed);
        platform->store.InitiatePurchase(product);
    }
    Frames(2);
    EXPECT_EQ(Offers().StatusForOffer(Offer::GemOffer), PendingShow);
    EXPECT_EQ(Offers().StatusForOffer(Offer::StarterBundle), Bought);
    // Both purchases succeed, but only one of the two offers was running, so one report is due.
    EXPECT_THAT(reports.TakeNames(), Contains("limitedTimeOfferBought").Times(1));
}

TEST_F(OffersTest, OldAndContradictorySavesAreTidied) {
    // A bare number under "R" is read as the end time, with "S" taken as 0. The starter bundle is
    // listed as running and as expired, and running wins. "ThirdOffer" and "Gone" are left out of
    // what is written.
    const LimitedTimeOfferManager offers(Json::parse(
        R"({"P": {"GemOffer": {"E": 9, "S": 4}}, "R": {"StarterBundle": 77, "ThirdOffer": 1},
            "E": ["StarterBundle", "Gone"], "B": ["RemoveAdsSale"]})"));
    EXPECT_EQ(WriteJson(offers.AsJSONObject()),
              R"({"R":{"StarterBundle":{"S":0,"E":77}},"E":[],"B":["RemoveAdsSale"],"P":{"GemOffer":{"S":4,"E":9}}})");
    EXPECT_EQ(offers.StatusForOffer(Offer::ThirdOffer), Invalid);
}

}  // namespace
}  // namespace quenzel::test
