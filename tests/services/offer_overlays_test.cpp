/*
 * Plays limited-time offers, daily offers and the game's own adverts through their overlays, and
 * checks the gems paid, the offer's status and the reports sent. The first fixture starts with the
 * gem offer already on screen; from there it is bought, turned down, or left to run out into a
 * last chance. The second fixture uses a design with offers in it and opens adverts one by one.
 * Expected balances are written relative to StartGems, and 1340 is what the gem offer pays.
 */
#include "services/offers/offer_overlays.h"
#include "driver/levels.h"
#include "platform/platform.h"
#include "services/store/reward_row.h"
#include "state/design/design_information.h"
#include "state/offers/limited_time_offer_manager.h"
#include "support/shop_test.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {
namespace {

using Status = LimitedTimeOffer::Status;
using OfferType = LimitedTimeOffer::Type;

constexpr OverlayType LastChance = OverlayType::GenericLimitedTimeLastChanceOverlay;

// Looked up anew on each call, so no reference is carried over a restart of the game.
LimitedTimeOfferManager& Offers() {
    return *UserState::Instance->LimitedTimeOfferManager;
}

class GemOfferOverlays : public test::ShopTest {
protected:
    // Each test therefore begins with the offer's overlay open, and those that want the menu or
    // the store have to Close() it first.
    GemOfferOverlays() {
        Offers().ForceStartOffer(OfferType::GemOffer);
        game.Await(OverlayType::GemOffer);
    }

    static Status OfferStatus() { return Offers().StatusForOffer(OfferType::GemOffer); }

    // Stays away for exactly the offer's duration, then gives the running game a second to notice.
    // The offer must still be active, because its entry is dereferenced to read the duration.
    void RunOut() {
        game.Away(Offers().GetActiveOffer(OfferType::GemOffer)->offer->duration);
        game.Wait(1);
    }
};

TEST_F(GemOfferOverlays, AFailedPurchaseLeavesTheOfferAndAGoodOneEndsIt) {
    Buy("Buy", StandInAnswer::Fail);
    // Dismisses the message about the failed purchase; the offer underneath is still there for the
    // second Buy.
    Close();
    Buy("Buy");
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_EQ(GemsAfterRestart(), StartGems + 1340);
    EXPECT_EQ(OfferStatus(), Status::Bought);
}

TEST_F(GemOfferOverlays, TurnedDownAtFirstItIsStillInTheStoreUntilBought) {
    Close();
    IAPScreen& store = EnterStore(game);
    EXPECT_EQ(store.activeOfferCells.size(), 1u);
    Buy("BuyOffer");
    EXPECT_EQ(Gems(), StartGems + 1340);
    EXPECT_FALSE(game.CanTap("BuyOffer"));
    EXPECT_TRUE(store.activeOfferCells.empty());
}

// Here the offer ends while its cell is on screen, so the store itself has to drop the cell and
// bring up the last chance.
TEST_F(GemOfferOverlays, ItsCellRunsOutIntoALastChanceThatCanBeBought) {
    Close();
    IAPScreen& store = EnterStore(game);
    RunOut();
    ASSERT_EQ(game.Overlay(), LastChance);
    EXPECT_TRUE(store.activeOfferCells.empty());
    EXPECT_TRUE(game.Shows("still get the 1,340 Gems"));
    Buy("Buy");
    EXPECT_EQ(Gems(), StartGems + 1340);
    EXPECT_EQ(OfferStatus(), Status::Bought);
    // Buying the last chance leaves the player in the store, with its other products ready to tap.
    EXPECT_TRUE(game.CanTap("Buy240Gems"));
}

TEST_F(GemOfferOverlays, RunningOutInTheOpenStoreGivesOneLastChance) {
    Close();
    // Back on the menu, the offer has a button whose countdown ends with the store cell's.
    game.Restart();
    game.Wait(1);
    ASSERT_TRUE(game.CanTap("GemOffer")) << game.Describe();
    EnterStore(game);
    // Emptied before the offer runs out, so that the list below holds only what running out
    // causes.
    test::Reports reports(game.Options().dataFolder);
    reports.Take();
    RunOut();
    ASSERT_EQ(game.Overlay(), LastChance);
    std::vector<std::string> shown;
    for (const Json& report : reports.Take()) {
        if (report["event"] == "popupViewed") shown.push_back(report["properties"]["popupID"]);
        if (report["event"] == "limitedTimeOfferShown") shown.push_back(report["event"]);
    }
    // The exact list matters: a second last chance, set off by the other countdown, would add more
    // entries.
    EXPECT_THAT(shown, testing::ElementsAre("GenericLimitedTimeLastChanceOverlay", "limitedTimeOfferShown"));
}

TEST_F(GemOfferOverlays, OnlyAConfirmedDeclineEndsTheLastChance) {
    Close();
    RunOut();
    Offers().UpdateOffers();
    // Closes the overlay from code, without the player's answer. That does not count as a decline,
    // so the offer stays active and the next UpdateOffers() can bring the last chance back.
    UI().OverlayManager->CloseActiveOverlay();
    EXPECT_EQ(OfferStatus(), Status::Active);

    Offers().UpdateOffers();
    // The first Close only asks for confirmation, and GoBack returns to the last chance. Of the
    // next two, one asks again and the other confirms, which makes one report of each kind.
    Close();
    game.Tap("GoBack");
    EXPECT_EQ(game.Overlay(), LastChance);
    Close();
    Close();
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_EQ(Reported("limitedTimeMissOutGoBack"), 1);
    EXPECT_EQ(Reported("limitedTimeMissOutDecline"), 1);
    EXPECT_EQ(GemsAfterRestart(), StartGems);
    EXPECT_EQ(OfferStatus(), Status::Expired);
}

// The purchase is still waiting for its confirmation when the time runs out. Confirming it
// afterwards must pay, and no last chance may be left on screen.
TEST_F(GemOfferOverlays, BoughtAsItRunsOutItIsNotOfferedAgain) {
    game.Tap("Buy");
    game.Wait(0.5);
    RunOut();
    Offers().UpdateOffers();
    game.Tap("StoreConfirm");
    game.Wait(0.5);
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_EQ(Gems(), StartGems + 1340);
}

class OwnAdverts : public test::ShopTest {
protected:
    OwnAdverts() : ShopTest(WithOffersDesign()) {}

    // Makes the offer the active one and returns a reference to it through the result of the
    // assignment. The id must exist in the design, since the pointer is dereferenced unchecked.
    static const DailyOffer& StartDailyOffer(std::string_view id) {
        DesignInformation& design = *DesignInformation::Instance;
        return *(design.activeDailyOffer = design.GetDailyOfferById(id));
    }

    void AdvertiseBundle(std::string id) {
        // The id is captured by value because the builder stays in the overlay configuration after
        // this function has returned. The return type is spelled out as a reference; plain auto
        // would try to return a copy.
        const auto build = [id](SceneObject & parent) -> auto& {
            return BuildCurrencyIapAdOverlay(parent, id);
        };
        // Replaces the whole configuration, not just the entry for this overlay.
        UI().OverlayManager->OverlaysConfig = {{OverlayType::TankTwoAdOverlay, build}};
        UI().ShowOverlay(OverlayType::TankTwoAdOverlay);
    }
};

TEST_F(OwnAdverts, WithNothingToSellTheyCloseAtOnce) {
    for (const auto type : {OverlayType::StarterBundle, OverlayType::DailyOfferInterstitialCoins}) {
        int closings = 0;
        UI().ShowOverlay(type, Action::Unowned([&] { ++closings; }));
        game.Step(2);
        // The callback still has to run, exactly once, or whoever opened the advert would go on
        // waiting for it.
        EXPECT_EQ(closings, 1) << NameOf(type);
    }
    EXPECT_EQ(Reported("limitedTimeOfferShown"), 0);
}

TEST_F(OwnAdverts, AnOfferShowsTheRoundedAmountsThatItPays) {
    std::vector<Reward> shown;
    for (const Payout& payout : Platform::Get().store.FindProduct("SuperBundle")->payouts) {
        // Payouts that have no matching reward are passed over, so fewer amounts may be shown than
        // the product has payouts.
        if (const auto reward = RewardOf(payout)) shown.push_back(*reward);
    }
    EXPECT_THAT(shown, testing::ElementsAre(Reward(Reward::Type::Buck, 200), Reward(Reward::Type::NormalHint, 4)));

    Offers().ForceStartOffer(OfferType::InitialOffer);
    Advertise(game, *Offers().GetActiveOffer(OfferType::InitialOffer)->offer);
    Buy("Buy");
    EXPECT_EQ(Gems(), StartGems + 200);
    EXPECT_EQ(Reported("customAdClicked"), 1);
    EXPECT_EQ(UXState::Instance->activeAdProvider, nullptr);
}

TEST_F(OwnAdverts, TheDailyOfferSellsFromItsAdvertAndItsCell) {
    Advertise(game, StartDailyOffer("Coins"));
    EXPECT_TRUE(game.Shows("2,500"));
    Close();
    Advertise(game, StartDailyOffer("Gems"));
    Buy("Buy");
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EnterStore(game);
    Buy("BuyDailyOffer");
    // Two purchases of 240, one from the advert and one from the store cell: buying the daily
    // offer once does not end it.
    EXPECT_EQ(Gems(), StartGems + 2 * 240);
}

TEST_F(OwnAdverts, OneClosedOverALevelLetsTheLevelShowItsNextPrompt) {
    OpenPuzzle(game);
    // These two lines give the level a reason to show its Bonus prompt, which must wait until the
    // advert on top has closed.
    User().HasSeenBonusFTUE = false;
    User().CurrentProgressionLevel()->OtherFoundWords.push_back("ALB");
    Advertise(game, StartDailyOffer("Coins"));
    EXPECT_EQ(game.Overlay(), OverlayType::DailyOfferInterstitialCoins);
    Close();
    game.Wait(0.5);
    EXPECT_EQ(game.Overlay(), OverlayType::Bonus);
}

TEST_F(OwnAdverts, ACallToActionOpensTheStoreOnTheMenu) {
    UI().ShowOverlay(OverlayType::TankTwoAdOverlay);
    game.Tap("Go");
    // Polls for up to five seconds, as the store need not be open right after the tap.
    EXPECT_TRUE(game.WaitUntil(IsStoreOpen, 5));
    Close();
    EXPECT_FALSE(IsStoreOpen());
}

// The bundle costs 480 gems and 260 are lacking, so the player starts with 220. The video pays
// 505, the second Buy takes 480, and 25 more than at the start remain. Buy is tapped twice, yet
// one click is counted and no closing.
TEST_F(OwnAdverts, ABundleSendsThePlayerToTheStoreAndCountsOneClick) {
    AdvertiseBundle("CoinChest");
    game.Tap("Buy");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("You need 260 more Gems"));
    Watch();
    Close();
    Close();
    game.Tap("Buy");
    Close();
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_EQ(Gems(), StartGems + 505 - 480);
    EXPECT_EQ(Reported("customAdClicked"), 1);
    EXPECT_EQ(Reported("customAdClosed"), 0);
}

}  // namespace

}  // namespace quenzel
