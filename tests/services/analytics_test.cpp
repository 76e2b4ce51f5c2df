/*
 * Drives the analytics manager inside a running game and compares the JSON reports that come out
 * with exact names, fields and field order. The fixture's `reports` is a queue that each Take()
 * empties, so tests discard what start-up sent before they compare anything exactly. Sent() turns
 * the queue into one line of text and strips the fields that player events share, which leaves the
 * fields special to an event. Where a mistake should end up in the error log instead of a report,
 * the test collects it with TakeErrors().
 */
#include "engine/device/device.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/events/user_event_state.h"
#include "support/features_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Serves two purposes: the first test expects exactly these keys in this order, and Sent() filters
// them out. A new common field has to be added here, or it turns up in the text of the events that
// carry it.
constexpr std::string_view CommonKeys[] = {
    "appId",      "appVersion",        "clientVersion",    "levelNumber",      "tankName",
    "tankNumber", "totalNumberOfFish", "tankUpgradeLevel", "totalTankUpgrades"};

// Keys come back in the order the Json object iterates them. CommonKeys is not alphabetical
// (tankUpgradeLevel follows totalNumberOfFish), so the comparisons depend on Json keeping
// insertion order.
std::vector<std::string> KeysOf(const Json& report) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : report["properties"].items()) keys.push_back(key);
    return keys;
}

class AnalyticsTest : public FeaturesTest {
protected:
    static OrvAnalyticsManager& Analytics() { return *OrvAnalyticsManager::Instance; }

    /// The events sent since the last call, without their common fields: "name key=value key=value; name".
    std::string Sent() {
        // Taking the reports uses them up: a second call straight after the first gives an empty
        // string, which is also what a test expects when nothing was sent.
        std::vector<std::string> events;
        for (const Json& report : reports.Take()) {
            // `text` refers to an element of `events`, and the next emplace_back may move that
            // element. It is used only within its own round of the loop, so the reference stays
            // valid.
            std::string& text = events.emplace_back(report["event"]);
            for (const auto& [key, value] : report["properties"].items()) {
                if (std::ranges::count(CommonKeys, key) == 0) text += fmt::format(" {}={}", key, AsText(value));
            }
        }
        return fmt::to_string(fmt::join(events, "; "));
    }
};

// Start-up reports go out partly before the player's state is known. newSession must carry just
// the three application fields, while newUser already has a level number.
TEST_F(AnalyticsTest, OnlyEventsAfterLoadingDescribeThePlayer) {
    const std::vector<Json> first = reports.Take();
    // An ASSERT, because the lines below index into the list and would read past its end if fewer
    // reports had come.
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0]["event"], "appColdOpened");
    EXPECT_EQ(first[1]["event"], "newSession");
    EXPECT_THAT(KeysOf(first[1]), ElementsAre("appId", "appVersion", "clientVersion"));
    EXPECT_EQ(first[2]["event"], "newUser");
    EXPECT_EQ(first[2]["properties"]["levelNumber"], 1);

    Analytics().TrackTankEarned(User());
    // TrackTankEarned adds no field of its own, so its report shows the nine common keys and
    // nothing else.
    EXPECT_THAT(KeysOf(reports.Take().at(0)), testing::ElementsAreArray(CommonKeys));
}

TEST_F(AnalyticsTest, ASessionEndsAfterTenMinutesAway) {
    reports.Take();
    // A resume with no pause before it must not count as a return from the background.
    Analytics().OnPause(false);
    EXPECT_EQ(Sent(), "");
    // Exactly 600 seconds away still belongs to the old session; one second more starts a new one,
    // so the limit itself is not yet over it.
    Away(600);
    EXPECT_EQ(Sent(), "appBackgrounded; appOpenedFromBackground");
    Away(601);
    EXPECT_EQ(Sent(), "appBackgrounded; appOpenedFromBackground; newSession");
}

// A table of calls and the text each must produce. The rows share one player, one level and one
// event state and run from top to bottom, so a change made in one row is still there for the rows
// after it; moving a row can change what others report.
TEST_F(AnalyticsTest, ActionsSendTheirFieldsInOrder) {
    UserState& user = User();
    OrvAnalyticsManager& analytics = Analytics();
    UserPuzzleState& level = *user.CurrentProgressionLevel();
    UserEventState& events = *user.UserEventState;
    const Product& gems = *platform->store.FindProduct("720Gems");
    const Reward twenty(Reward::Type::Coins, 20);
    const Reward fish(Reward::Type::Fish, "Guppy");
    user.Coins.currency = 100;
    user.Bucks.currency = 70;
    user.RocketHints.currency = 2;
    // Just short of five seconds: the rows expect timeSpent=4, so milliseconds are cut down to
    // whole seconds, not rounded.
    level.TimeSpentMS = 4999;
    // These two values feed the reward advert rows below, as adOfferType=rewardAd and
    // gemsRewarded=5.
    Ux().IncentOfferName = "rewardAd";
    Ux().bonusFromVideoOffer = 5;

    const std::string puzzle = "isDailyPuzzle=false isEventPuzzle=false puzzleNumber=1";
    const std::string product = "productId=720Gems productStoreId=org.example.quenzel.gems_720 priceUSD=2.99";
    // The lambdas capture the locals above by reference and run only in the loop at the end, so
    // those locals must outlive the table. In the hint rows the same call reports its cost in
    // bucks or in rocket hints depending on the bool after the cost; the row with fish power and a
    // cost of 0 has no wallet fields at all.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] {
             // Coins from the separate reward and from the list are added up: 20 + 10 + 5 = 35.
             // The fish in between adds nothing to the sum.
             analytics.TrackLevelCompleted(user, level, nullptr, &twenty, {{twenty.type, 10}, fish, {twenty.type, 5}});
         },
         "levelCompleted " + puzzle + " timeSpent=4 coinsWallet=100 coinsReceived=35"},
        {[&] { analytics.TrackHintUsed(user, level, 30, false, HintType::RocketHint, false); },
         "hintUsed " + puzzle + " hintType=RocketHint isFishPower=false bucksWallet=70 bucksSpent=30"},
        {[&] { analytics.TrackHintUsed(user, level, 1, true, HintType::RocketHint, false); },
         "hintUsed " + puzzle + " hintType=RocketHint isFishPower=false rocketHintsWallet=2 rocketHintsSpent=1"},
        {[&] { analytics.TrackHintUsed(user, level, 0, false, HintType::BasicHint, true); },
         "hintUsed " + puzzle + " hintType=BasicHint isFishPower=true"},
        {[&] { level.isPlayersTurn = false, analytics.TrackTargetWordSubmitted(level, "ZZZ", user); },
         "aiWordSubmitted " + puzzle + " timeSpent=4 word=ZZZ wordIndex=-1"},
        {[&] { analytics.TrackDailyBoxOpened(user, fish); }, "dailyBoxOpened fishReceived=Guppy"},
        {[&] { analytics.TrackPopupViewed(WindowType::PuzzleScene, OrvPopupId::NotEnoughGemsForRocketHint); },
         "popupViewed popupID=NotEnoughGemsForRocketHint windowID=PuzzleScene; "
         "popupViewed popupID=ShopScreen windowID=PuzzleScene"},
        {[&] { analytics.TrackButtonTapped(WindowType::MainMenuScene, OrvButtonId::IAPButton); },
         "buttonTapped windowID=MainMenuScene buttonID=IAPButton"},
        {[&] {
             // The zero Coin amount leaves no field behind. Tracking does not credit anything
             // either: the wallet still reads 70 beside the 720 received.
             analytics.TrackIapSuccess(gems, user, {{CurrencyType::Coin, 0}, {CurrencyType::Buck, 720}});
         },
         "iapSuccess " + product + " bucksWallet=70 bucksReceived=720"},
        {[&] { analytics.TrackIapFailure(gems, PurchaseFailureReason::Unknown); },
         "iapFailure " + product + " failureReason=Unknown"},
        {[&] {
             // Without a connection an Unknown failure is reported as Offline. The flag is not set
             // back, so the row after this one also shows that a cancelled purchase stays
             // Cancelled while offline.
             Device::Get().internetReachable = false, analytics.TrackIapFailure(gems, PurchaseFailureReason::Unknown);
         },
         "iapFailure " + product + " failureReason=Offline"},
        {[&] { analytics.TrackIapFailure(gems, PurchaseFailureReason::Cancelled); },
         "iapCancelled " + product + " failureReason=Cancelled"},
        {[&] { analytics.TrackRewardAdOfferShown(); }, "rewardAdOfferShown adOfferType=rewardAd"},
        {[&] { Ux().currencyFromVideoOffer = CurrencyType::Buck, analytics.TrackRewardAdOfferAccept(); },
         "rewardAdOfferAccepted gemsRewarded=5 adOfferType=rewardAd"},
        {[&] { analytics.TrackCustomAdClosed(nullptr); }, "customAdClosed"},
        {[&] {
             analytics.TrackLimitedTimeOfferShown({LimitedTimeOffer::Type::GemOffer, true});
         },
         "limitedTimeOfferShown limitedTimeOfferId=GemOffer isLastChance=true"},
        {[&] { analytics.TrackEventStartTapped(events); }, "eventStartTapped"},
        {[&] { events.StartEvent(EventId("Tide")); }, "eventStarted eventId=Tide eventPrizeProgress=0"},
        {[&] { events.StartEvent(EventId("Regatta")); }, "eventStarted eventId=Regatta eventNodeNumber=1"},
        {[&] { events.CurrentCampaignProgress = 1, analytics.TrackEventIntroSlideTap(2, events); },
         "eventIntroSlide2Tapped eventId=Regatta eventTreasureNumber=1"},
        {[&] { events.CurrentCampaignProgress = 3, events.EndEvent(false); }, "eventEnded eventId=Regatta"},
    };

    // Drops the start-up reports, which would otherwise be counted against the first row.
    reports.Take();
    for (const auto& [act, expected] : cases) {
        act();
        // Sent() empties the queue in each round, so a row is compared with its own events alone,
        // and a mismatch does not stop the later rows.
        EXPECT_EQ(Sent(), expected);
    }
}

// Guards the order inside PuzzleIsComplete: the word rewards must be in the wallet before
// levelCompleted is built. With 70 bucks before and 5 received, the report has to say 75, not 70.
TEST_F(AnalyticsTest, ALevelWonReportsTheWalletsWithItsWordRewardsCredited) {
    GoToLevel(2);
    FindAllWords(*User().currentProgressionLevel);
    // Read after the words are found but before the level completes, so the difference to the
    // report is what completing the level paid.
    const int bucksBefore = User().Bucks.AllCurrency();
    reports.Take();
    User().PuzzleIsComplete(User().currentProgressionLevel);

    const std::vector<Json> sent = reports.Take();
    // Completing a level may send other events too, so the report is looked up by name instead of
    // by position.
    const auto completed =
        std::ranges::find(sent, "levelCompleted", [](const Json& report) { return report["event"]; });
    ASSERT_NE(completed, sent.end());
    const Json& fields = (*completed)["properties"];
    EXPECT_EQ(fields["bucksWallet"], User().Bucks.AllCurrency());
    EXPECT_EQ(fields["bucksWallet"], bucksBefore + fields["bucksReceived"].get<int>());
}

TEST_F(AnalyticsTest, AnEventKeepsItsOrderAndMustBeSent) {
    {
        // The inner block makes the event's destructor run before TakeErrors() is called, since
        // the destructor is what logs the error.
        TrackingEvent event(OrvTrackingEventType::newUser);
        event.AddField(OrvTrackingParam::word, "A").AddField(OrvTrackingParam::hintType, HintType::RocketHint);
        // Setting a field again replaces its value at its old place, so word still comes before
        // hintType in the logged text. A nullopt is ignored and does not erase the value true.
        event.AddField(OrvTrackingParam::word, true).AddField(OrvTrackingParam::word, std::nullopt);
        EXPECT_EQ(event.GetMixPanelValue(), (Properties{{"word", true}}));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Destroying event that wasn't sent (Did you forget to call .Track()?): "
                                          "{EventType:newUser word:True hintType:RocketHint }"));
}

TEST_F(AnalyticsTest, APurchaseListsWhatItPaidInTheOrderOfItsPayouts) {
    // A copy, so that removing the fish payout does not alter the store's own catalogue.
    Product bundle = *platform->store.FindProduct("SuperBundle");
    std::erase_if(bundle.payouts, [](const Payout& payout) { return payout.subtype == "Fish"; });
    User().OnIapSuccess(bundle);
    std::vector<std::string> received;
    for (const Json& report : reports.Take()) {
        if (report["event"] != "iapSuccess") continue;
        for (const auto& [key, value] : report["properties"].items()) {
            // The suffix picks out the amounts paid and passes over wallet and product fields,
            // which leaves the order of the payouts to compare.
            if (key.ends_with("Received")) received.push_back(key);
        }
    }
    EXPECT_THAT(received, ElementsAre("bucksReceived", "shellsReceived", "basicHintsReceived"));
}

// Bad input must cost a field or a log line, not the whole report: the purchase is still reported
// with price 0, and the currency that has no configured field is left out.
TEST_F(AnalyticsTest, UnknownProductsReceiptsAndCurrenciesDoNotStopAReport) {
    Product odd;
    odd.id = odd.storeId = "Moon";
    // Text that does not parse as JSON has to give an empty signature instead of an exception.
    odd.receipt = "{not json";
    Analytics().AppsFlyerValidateAndTrackIap(odd);
    // Taking the attribution reports clears the start-up events as well, which is why Sent() below
    // finds a single event.
    EXPECT_EQ(reports.Take("attribution").at(0)["properties"]["signature"], "");

    Analytics().TrackIapSuccess(odd, User(), {{CurrencyType::EarnedHappiness, 3}});
    EXPECT_EQ(Sent(), "iapSuccess productId=Moon productStoreId=Moon priceUSD=0");
    // The errors cover both calls above: one for the unknown product, then one each for the wallet
    // field and the received field.
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Received unknown IAP: \"Moon\""),
                                          "Tracking event not configured!: earnedHappinesssWallet",
                                          HasSubstr("earnedHappinesssReceived")));
}

// Four stars leave the hook unused and five use it up. The check is repeated after a restart
// because the record has to come back from the save, not just stay in memory.
TEST_F(AnalyticsTest, AOnceOnlyHookIsUsedUpForGood) {
    Analytics().TrackAppReviewAccept(4);
    EXPECT_THAT(User().sentAdjustEvents, IsEmpty());
    Analytics().TrackAppReviewAccept(5);
    EXPECT_THAT(Design().adjustEvents, IsEmpty());
    SaveAndRestart();
    EXPECT_THAT(User().sentAdjustEvents, ElementsAre("fiveStars"));
    EXPECT_THAT(Design().adjustEvents, IsEmpty());
}

TEST_F(AnalyticsTest, TheCatalogueChargesWhatIsReported) {
    // Fixes the size of the catalogue, so the loop cannot pass by running over an empty list.
    ASSERT_EQ(platform->store.Products().size(), 10u);
    for (const Product& product : platform->store.Products()) {
        // Cents and dollars are kept separately and must agree: 299 cents for a price of 2.99.
        // Dividing by 100.0 avoids integer division, which would give 2.
        EXPECT_DOUBLE_EQ(GetPriceInCents(product.id) / 100.0, product.price);
    }
}

}  // namespace
}  // namespace quenzel::test
