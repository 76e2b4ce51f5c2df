#include <functional>
#include <map>

#include "engine/ui/button.h"
#include "platform/local/stand_in_views.h"
#include "services/ads/event_ad_texts.h"
#include "services/ads/orv_ads_manager.h"
#include "support/features_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Interstitial = OrvAdsManager::InterstitialAdState;

class AdsTest : public FeaturesTest {
protected:
    static constexpr int Bonus = 5;

    static OrvAdsManager& Ads() { return *OrvAdsManager::Instance; }
    /// The manager as the mediation sees it.
    static AdListener& Mediated() { return Ads(); }

    // An ad must be up when this is called, since its close button is looked up and used without a
    // check.
    void Close() { Root().FindChild("AdClose")->Get<Button>().Click(); }

    // A banner that was never created and one that is switched off both count as not visible.
    bool IsBannerVisible() {
        const SceneObject* banner = Root().FindChild("AdBanner");
        return banner && banner->IsActiveInScene();
    }

    void LoadInterstitial() {
        Ads().LoadInterstitialAd();
        Frames(2);
    }

    // The offer is written to Ux() first, because the manager is given only the placement and the
    // callbacks, not the amount. Both callbacks are tied to the requester and are dropped when it
    // is destroyed.
    void RequestVideo(const Tracked& requester, std::string_view placement = "rewardAd") {
        Ux().bonusFromVideoOffer = Bonus;
        Ux().currencyFromVideoOffer = CurrencyType::Buck;
        Ads().ShowRewardAd(placement, {requester, [this](bool paid) { heard += paid ? "paid " : "failed "; }},
                           {requester, [this] { heard += "closed "; }});
    }

    // What the callbacks said, in order, each entry ending in a space: "closed paid " means that
    // the video closed before its reward came.
    std::string heard;
};

TEST_F(AdsTest, LevelInterstitialComesOnceWhenDue) {
    LoadInterstitial();
    GoToLevel(3);
    User().ShouldShowLevelAd = true;
    Ads().ShowStartLevelAd();
    EXPECT_FALSE(Ads().IsShowingAd()) << "No level has been finished in this run";

    Ux().HasCompletedALevelThisSession = true;
    reports.Take();
    Ads().ShowStartLevelAd();
    EXPECT_TRUE(Ads().IsShowingAd());
    // ShowTimeout is for ads that never open. One that did open must stay up beyond it, until the
    // player closes it.
    RunFor(OrvAdsManager::ShowTimeout + 1);
    EXPECT_TRUE(Ads().IsShowingAd());
    EXPECT_THAT(reports.TakeNames(), ElementsAre("adViewed"));
    EXPECT_TRUE(User().HasSeenInterstitialAd);
    Close();

    // The flag is not raised again after the first showing, so the newly loaded ad stays Ready
    // instead of being shown.
    LoadInterstitial();
    Ads().ShowStartLevelAd();
    EXPECT_EQ(Ads().interstitialState, Interstitial::Ready);
}

// The mediation's answers may come in any order, and after ad removal; only the manager's own tests decide a showing.
TEST_F(AdsTest, InterstitialFollowsItsAnswersInAnyOrderAndNeverShowsOnceAdsAreRemoved) {
    using enum Interstitial;
    const std::map<std::string_view, std::function<void()>> steps = {
        {"load", [] { Ads().LoadInterstitialAd(); }},
        {"ready", [] { Mediated().InterstitialAdReadyEvent(); }},
        {"loadFailed", [] { Mediated().InterstitialAdLoadFailedEvent("no fill"); }},
        {"level", [] { Ads().ShowStartLevelAd(); }},
        {"foreground", [] { Ads().ShowForegroundAd(); }},
        {"opened", [] { Mediated().InterstitialAdOpenedEvent(); }},
        {"showFailed", [] { Mediated().InterstitialAdShowFailedEvent("expired"); }},
        {"closed", [] { Mediated().InterstitialAdClosedEvent(); }},
        {"adFree", [] { User().SetAdFree(true); }},
    };
    using Run = std::vector<std::pair<std::string_view, Interstitial>>;
    // Each pair is a step and the state expected right after it. Ad removal gives Disabled at
    // once, and a load leaves that alone, but a late answer still moves the state, as "ready" does
    // to Ready. What keeps the ad off the screen then is that neither "level" nor "foreground"
    // takes Ready on to PendingShow. An ad already pending when ads are removed may still open and
    // close.
    const Run runs[] = {
        {{"load", RequestInFlight}, {"ready", Ready}, {"level", PendingShow}, {"opened", Showing}, {"closed", Idle}},
        {{"load", RequestInFlight}, {"load", RequestInFlight}, {"loadFailed", Unavailable}, {"load", RequestInFlight}},
        {{"ready", Ready}, {"load", Ready}, {"foreground", PendingShow}, {"showFailed", Unavailable}},
        {{"ready", Ready}, {"closed", Idle}, {"level", Idle}, {"ready", Ready}, {"opened", Showing}},
        {{"load", RequestInFlight},
         {"adFree", Disabled},
         {"load", Disabled},
         {"ready", Ready},
         {"level", Ready},
         {"foreground", Ready}},
        {{"ready", Ready},
         {"level", PendingShow},
         {"adFree", Disabled},
         {"opened", Showing},
         {"closed", Idle},
         {"load", RequestInFlight},
         {"ready", Ready},
         {"foreground", Ready}},
    };

    // Being past the starting level with a level finished meets the other conditions for a
    // showing, so the state and ad removal alone decide.
    GoToLevel(DesignInformation::Instance->StartInterstitialAdsLevelNumber + 1);
    Ux().HasCompletedALevelThisSession = true;
    for (const Run& run : runs) {
        std::string sequence;
        User().IsAdFree = false;
        // Reset by hand, because a run may end in Disabled or Ready and the next one has to start
        // from Idle.
        Ads().interstitialState = Idle;
        for (const auto& [step, state] : run) {
            sequence += std::string(step) + " ";
            // Raised before every step, since a showing uses it up and "level" would then do
            // nothing for the wrong reason.
            User().ShouldShowLevelAd = true;
            steps.at(step)();
            EXPECT_EQ(Ads().interstitialState, state) << sequence;
        }
    }
}

TEST_F(AdsTest, ForegroundInterstitialNeverHoldsTheGameUp) {
    LoadInterstitial();
    Away(31);
    EXPECT_FALSE(Ads().IsShowingAd()) << "Too early in the game";
    GoToLevel(3);
    // The absence has to be longer than 30 seconds: 30 shows nothing, 31 does. The ad loaded above
    // is therefore still there for the first round below.
    Away(30);
    EXPECT_FALSE(Ads().IsShowingAd());

    // A failure is answered, a stall never is, so only the timeout can end it. Both must finish as
    // Unavailable, after which a new load works again.
    for (const StandInAnswer answer : {StandInAnswer::Fail, StandInAnswer::Stall}) {
        Script(StandInRequest::Interstitial, answer);
        Away(31);
        EXPECT_TRUE(Ads().IsShowingAd());
        RunFor(OrvAdsManager::ShowTimeout + 1);
        EXPECT_EQ(Ads().interstitialState, Interstitial::Unavailable);
        LoadInterstitial();
    }
}

TEST_F(AdsTest, BannerShowsOnlyWhereAllowedUntilAdsAreRemoved) {
    GoToLevel(4);
    Frames(2);
    // Active means that the manager has a banner running. It becomes visible only when the current
    // screen allows ads.
    EXPECT_TRUE(Ads().isBannerActive());
    EXPECT_FALSE(IsBannerVisible());
    Ads().SetCurrentUISupportsAds(true);
    EXPECT_TRUE(IsBannerVisible());

    Script(StandInRequest::Purchase, StandInAnswer::Succeed);
    platform->store.InitiatePurchase("RemoveAds");
    Frames(2);
    EXPECT_FALSE(IsBannerVisible());
    EXPECT_FALSE(Ads().IsBannerShowing());
    // Ad removal must survive the restart. It disables interstitials but leaves the videos that
    // the player chooses to watch.
    SaveAndRestart();
    EXPECT_EQ(Ads().interstitialState, Interstitial::Disabled);
    EXPECT_TRUE(Ads().IsRewardAdAvailable("rewardAd"));
}

TEST_F(AdsTest, WhatLoadsAfterAdRemovalIsNeverShown) {
    Ads().SetCurrentUISupportsAds(true);
    GoToLevel(4);
    // Ads are removed before the frames that let the answer in, so the ad arrives for a player who
    // should no longer see it.
    Ads().LoadInterstitialAd();
    User().SetAdFree(true);
    Frames(3);
    Away(31);
    // The banner must not even be created, which is stricter than being hidden.
    EXPECT_EQ(Root().FindChild("AdBanner"), nullptr);
    EXPECT_FALSE(Ads().IsShowingAd());
}

// A reward counts whether it comes before or after the closing, while closing without one pays
// nothing. A stall is reported as failed once the timeout has passed.
TEST_F(AdsTest, VideoPaysOnceInEveryOrderOfAnswers) {
    using enum StandInAnswer;
    const struct {
        StandInAnswer answer;
        std::string_view heard;
        int paid;
    } cases[] = {{Succeed, "paid ", Bonus}, {CloseFirst, "closed paid ", Bonus},
                 {Cancel, "closed ", 0},    {Fail, "failed ", 0},
                 {Offline, "failed ", 0},   {Stall, "failed ", 0}};

    for (const auto& [answer, expected, paid] : cases) {
        SCOPED_TRACE(NameOf(answer));
        const int before = User().Bucks.currency;
        Script(StandInRequest::Video, answer);
        RequestVideo(*this);
        RunFor(OrvAdsManager::ShowTimeout + 1);
        EXPECT_EQ(std::exchange(heard, {}), expected);
        EXPECT_EQ(User().Bucks.currency - before, paid);
        // The payment is in the balance at once, but the same amount is kept hidden until it is
        // released.
        EXPECT_EQ(User().Bucks.hiddenCurrency, paid);
        // Only two of the six rows pay, which stays below the three videos after which this
        // placement is closed.
        EXPECT_TRUE(Ads().IsRewardAdAvailable("rewardAd"));
        // Without this the hidden amount would add up, and the second row would find 10 where it
        // expects 5.
        User().Bucks.UnhideAllCurrency();
    }
}

TEST_F(AdsTest, LateRewardShowsThoughItsRequesterAndOfferAreGone) {
    const int before = User().Bucks.Currency();
    SceneObject& requester = Root().AddChild("Offer");
    Script(StandInRequest::Video, StandInAnswer::CloseFirst);
    RequestVideo(requester);
    Frames(5);
    // The video has closed but its reward is still to come. With the requester gone "paid " is
    // never heard, and with the offer at 0 the 5 bucks can only come from what was noted earlier.
    requester.Destroy();
    Ux().bonusFromVideoOffer = 0;
    RunFor(2);
    EXPECT_EQ(heard, "closed ");
    EXPECT_EQ(User().Bucks.Currency(), before + Bonus);
}

TEST_F(AdsTest, PlaceholderVideoPaysOnlyWhenWatchedToTheEnd) {
    RequestVideo(*this);
    RunFor(PlaceholderVideoSeconds - 1);
    Close();
    RunFor(2);
    EXPECT_EQ(std::exchange(heard, {}), "closed ");
    EXPECT_EQ(User().Bucks.hiddenCurrency, 0);

    // The amount is credited when the video reaches its end, but "paid " is heard only on closing.
    // A request made in between fails at once and leaves the open video's reward untouched.
    RequestVideo(*this);
    RunFor(PlaceholderVideoSeconds + 1);
    EXPECT_EQ(User().Bucks.hiddenCurrency, Bonus);
    RequestVideo(*this);
    EXPECT_EQ(heard, "failed ");
    Close();
    EXPECT_EQ(heard, "failed paid ");
}

TEST_F(AdsTest, PlacementDecidesRewardCapAndTheNextInterstitial) {
    const auto watch = [this](std::string_view placement) {
        Script(StandInRequest::Video, StandInAnswer::Succeed);
        RequestVideo(*this, placement);
        Frames(5);
    };
    User().ShouldShowLevelAd = true;
    // Three videos use up this placement without touching the level ad that is due.
    for (int video = 0; video < 3; ++video) watch("rewardAd");
    EXPECT_TRUE(User().ShouldShowLevelAd);
    EXPECT_FALSE(Ads().IsRewardAdAvailable("rewardAd"));

    const int rockets = User().RocketHints.Currency();
    // This placement still plays when the other is used up. It pays a rocket instead of the bucks
    // on offer and takes the place of the next level ad.
    watch("wildAd");
    EXPECT_EQ(User().RocketHints.Currency(), rockets + 1);
    EXPECT_FALSE(User().ShouldShowLevelAd);
    Clock::Get().Skip(3600);
    EXPECT_TRUE(Ads().IsRewardAdAvailable("rewardAd"));
}

TEST_F(AdsTest, CustomAdTakesTheLevelsSlot) {
    User().ShouldShowLevelAd = true;
    Ads().Run(Ads().ShowCustomAdInAFrame(&Design().limitedTimerOffers[0]));
    // Starting the routine must show nothing yet. The overlay comes only once frames have run.
    EXPECT_THAT(overlaysShown, IsEmpty());
    Frames(3);
    EXPECT_THAT(overlaysShown, ElementsAre(OverlayType::StarterBundle));
    EXPECT_THAT(Ads().SeenCustomAds, ElementsAre("StarterBundle"));
    EXPECT_FALSE(User().ShouldShowLevelAd);
}

// A day is 86,400 seconds and part days are dropped: one second less leaves 0 whole days, which
// gives the fixed last-day text and an empty first part. One day is written as a word with DAY,
// eight as a digit with DAYS.
TEST(EventAdTexts, CountWholeDaysInWords) {
    const auto texts = [](int seconds) { return EventDaysLeftTexts("ONLY {0}", "{1} LEFT", seconds); };
    EXPECT_THAT(texts(86'399), testing::Pair("", "LAST DAY!"));
    EXPECT_THAT(texts(86'400), testing::Pair("ONLY ONE", "DAY LEFT"));
    EXPECT_THAT(texts(8 * 86'400), testing::Pair("ONLY 8", "DAYS LEFT"));
}

}  // namespace
}  // namespace quenzel::test
