/*
 * Shows video offers with scripted outcomes and checks the wording, the reward and the moment the
 * caller's callback runs. The fixture counts those callbacks in `closings`, and most tests hold
 * that number against the balance, since an offer has to pay and to report back once each. The
 * later tests cover the energy refill, which can lead on to the store or to a video of its own. A
 * last fixture changes the assets so that the store's video cannot be played.
 */
#include "engine/audio/audio.h"
#include "services/videos/video_offer.h"
#include "state/design/design_information.h"
#include "support/reports.h"
#include "support/shop_test.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {
namespace {

using enum StandInAnswer;

class VideoOffers : public test::ShopTest {
protected:
    // Opens the overlay with a callback that adds to `closings`, then waits for it to settle
    // before a test taps anything.
    void Show(OverlayType type) {
        UI().ShowOverlay(type, Action::Unowned([this] { ++closings; }));
        game.Wait(0.5);
    }

    void Offer(std::string_view placement) {
        // The offer is prepared before the overlay is shown, which then words itself by what was
        // prepared.
        PrepareVideoOffer(placement, CurrencyType::Buck);
        Show(OverlayType::IapOfferOverlay);
    }

    void ShowRefillAt(int stamina) {
        // Adds the difference, which may be negative, so the energy lands on the wanted value
        // whatever it was before.
        User().AddCurrency(stamina - Stamina(), CurrencyType::Stamina);
        Show(OverlayType::RefillStamina);
    }

    static int Stamina() { return User().GetCurrency(CurrencyType::Stamina); }

    // Adds up over a whole test; loops that check single rounds set it back to zero themselves.
    int closings = 0;
};

TEST_F(VideoOffers, LeavingAnUntouchedStoreOffersTwentyGemsAndPaysThem) {
    EnterStore(game);
    Close();
    EXPECT_TRUE(game.Shows("20 Gems"));
    game.Tap("Watch");
    // Time for the video to play far enough for its close button to be there.
    game.Wait(6);
    game.Tap("AdClose");
    game.Wait(3);
    EXPECT_EQ(Gems(), StartGems + 20);
    Close();
    // The reward was paid when the video ended. Closing the thanks must not pay it again.
    EXPECT_EQ(Gems(), StartGems + 20);
    EXPECT_EQ(GemsAfterRestart(), StartGems + 20);
}

TEST_F(VideoOffers, TheCallbackRunsOnceWhenTheResultClosesAndNothingStaysHidden) {
    // Fail comes first on purpose of the sums below: the balance carries over between rounds, so 0
    // and then 20 is expected on top of StartGems.
    for (const auto answer : {Fail, Succeed}) {
        closings = 0;
        Offer("rewardAd");
        Watch(answer);
        EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
        EXPECT_EQ(game.Shows("couldn't be played"), answer == Fail);
        // The end of the video is not the end of the offer; the callback waits until the player
        // has closed the result.
        EXPECT_EQ(closings, 0);
        game.Tap("Close");
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(Gems(), StartGems + (answer == Succeed ? 20 : 0));
    }
}

TEST_F(VideoOffers, AVideoClosedEarlyPaysNothingAndTheOfferCanBeDeclined) {
    Offer("progressionAd");
    Watch(Cancel);
    Close();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Gems(), StartGems);
    // Declining sets a time before which this kind of offer is held back.
    EXPECT_GT(User().rewardAdState.progressionOfferRateLimitExpiration, 0);
}

TEST_F(VideoOffers, ALateRewardIsPaidInFullWhetherOrNotTheOfferIsStillOpen) {
    int expected = StartGems;
    for (const bool leaves : {false, true}) {
        closings = 0;
        Offer("rewardAd");
        // The scripted video closes before its reward arrives. In the second round the player also
        // leaves the offer during that gap.
        Watch(CloseFirst);
        if (leaves) game.Tap("Close");
        game.Wait(1);
        EXPECT_EQ(game.Shows("Thanks for watching"), !leaves);
        if (!leaves) Close();
        // The macro evaluates its arguments once, so the sum grows by 20 in each round: 20 more
        // after the first, 40 after the second.
        EXPECT_EQ(Gems(), expected += 20);
        EXPECT_EQ(closings, 1);
    }
    EXPECT_EQ(GemsAfterRestart(), expected);
}

TEST_F(VideoOffers, TheBonusIsWordedByWhatWasEarned) {
    for (const auto& [earned, text] :
         {std::pair{5, "bonus of 10 Gems"}, {6, "6 Gems, twice over"}, {25, "25 more Gems"}}) {
        // Set before the offer is prepared, as the wording depends on it. 5 earned gives a bonus
        // of 10, 6 is offered twice over, and 25 is matched by 25 more.
        UXState::Instance->coinsEarnedBeforeVideoOffer = earned;
        Offer("chestAd");
        EXPECT_TRUE(game.Shows(text)) << earned;
    }
}

TEST_F(VideoOffers, AWildVideoPaysARocket) {
    const int rockets = User().GetCurrency(CurrencyType::RocketHint);
    UXState::Instance->IncentOfferName = "wildAd";
    Show(OverlayType::WildOfferOverlay);
    Watch();
    EXPECT_EQ(User().GetCurrency(CurrencyType::RocketHint), rockets + 1);
    // The rocket does not replace the gems: this video pays 15 of them as well.
    EXPECT_EQ(Gems(), StartGems + 15);
}

TEST_F(VideoOffers, TheStoresShortfallVideoIgnoresWhatWasOfferedBefore) {
    // Leaves an energy offer prepared but unused. The store's own video must pay 505 gems all the
    // same and leave the energy untouched.
    PrepareVideoOffer("energyAd", CurrencyType::Stamina);
    const int stamina = Stamina();
    OpenStoreForShortfall(UI().ActiveScene->Object(), 35, CurrencyType::Buck, OrvPopupId::ShopScreen);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("505 Gems"));
    Watch();
    EXPECT_EQ(Gems(), StartGems + 505);
    Close();
    EXPECT_TRUE(game.CanTap("Buy240Gems"));
    EXPECT_EQ(GemsAfterRestart(), StartGems + 505);
    EXPECT_EQ(Stamina(), stamina);
}

TEST_F(VideoOffers, ARefillCostsWhatIsMissingAndNeverLessThanNothing) {
    const int full = DesignInformation::Instance->MaxStamina;
    // Each missing energy costs 10 gems, so 4 cost 40. With 2 above the maximum the price is 0,
    // not a refund of 20, and the surplus is kept.
    for (const auto& [missing, price] : {std::pair{4, 40}, {0, 0}, {-2, 0}}) {
        const int before = Gems();
        ShowRefillAt(full - missing);
        game.Tap("Buy");
        EXPECT_EQ(Gems(), before - price);
        EXPECT_GE(Stamina(), full);
    }
    EXPECT_EQ(closings, 3);
}

TEST_F(VideoOffers, ARefillThatIsTooDearOpensTheStoreAndWaitsBehindIt) {
    // Leaves the player with 4 gems. One missing energy costs 10, so 6 are lacking.
    User().AddCurrency(-StartGems + 4, CurrencyType::Buck);
    ShowRefillAt(DesignInformation::Instance->MaxStamina - 1);
    game.Tap("Buy");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("You need 6 more Gems"));
    // Puts away the offer for the shortfall; the store remains, and once it is closed too the
    // refill is still waiting underneath. 4 + 240 - 10 leaves 234.
    Close();
    Buy("Buy240Gems");
    Close();
    game.Tap("Buy");
    EXPECT_EQ(Gems(), 4 + 240 - 10);
}

TEST_F(VideoOffers, TheRefillHandsItsCallbackOnToTheEnergyVideo) {
    ShowRefillAt(0);
    game.Tap("Watch");
    game.Await(OverlayType::IapOfferOverlay);
    EXPECT_TRUE(game.Shows("Watch an ad now for 3 free energy!"));
    Watch();
    // The refill has given way to the video, but its caller must not hear of it until the video's
    // result is closed, and then just once.
    EXPECT_EQ(closings, 0);
    Close();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(Stamina(), 3);
    EXPECT_EQ(Gems(), StartGems + 15);
}

TEST_F(VideoOffers, TheRefillClosesWhenEnergyComesBack) {
    ShowRefillAt(0);
    // One interval brings back one energy, and that is enough to close the overlay although the
    // refill is far from full.
    game.Away(DesignInformation::Instance->StaminaInterval);
    game.Wait(0.5);
    EXPECT_EQ(closings, 1);
}

/// The mediation service knows nothing of the store's video.
class UnknownStoreVideo : public test::ShopTest {
protected:
    // Adds a folder of assets on top of the usual ones for this fixture alone.
    UnknownStoreVideo() : ShopTest({.extraAssets = {test::DataPath("unknown-store-video")}}) {}
};

TEST_F(UnknownStoreVideo, IsTakenUpWithAClickAndAReportBeforeItIsDenied) {
    test::Reports reports(game.Options().dataFolder);
    OpenStoreForShortfall(UI().ActiveScene->Object(), 35, CurrencyType::Buck, OrvPopupId::ShopScreen);
    game.Wait(0.5);
    // Clears the names gathered so far, so that the accepted offer found below comes from the tap
    // on Watch.
    reports.TakeNames();
    game.Tap("Watch");
    game.Wait(0.5);
    // The tap is answered with sound and report as for any offer, and only then does the player
    // learn that the video cannot play. Nothing is paid.
    EXPECT_EQ(Audio::Get().RecentSounds().back(), "Click");
    EXPECT_THAT(reports.TakeNames(), testing::Contains("rewardAdOfferAccepted"));
    EXPECT_TRUE(game.Shows("couldn't be played"));
    EXPECT_EQ(Gems(), StartGems);
}

}  // namespace

}  // namespace quenzel
