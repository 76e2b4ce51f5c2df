/*
 * Walks through the store screen as a player would, with scripted answers standing in for the
 * platform's store. The tests follow a purchase from the tap on a product through StoreConfirm to
 * the balance, and check what is left behind when it fails, stalls or outlives its screen.
 * GemsAfterRestart() is used where the payment must also have been saved. The second fixture
 * covers bundles paid for in the game's own currencies.
 */
#include "engine/device/device.h"
#include "platform/platform.h"
#include "services/ads/orv_ads_manager.h"
#include "support/shop_test.h"

namespace quenzel {
namespace {

using enum StandInAnswer;
using StoreScreen = test::ShopTest;

TEST_F(StoreScreen, APurchasePaysOnceIsSavedAndLeavesNoVideoOffer) {
    int closings = 0;
    // The store has its own callback for closing, counted here to see that it runs once.
    EnterStore(game).CloseCallback = Action::Unowned([&] { ++closings; });
    EXPECT_FALSE(OrvAdsManager::Instance->CurrentUISupportsAds());
    game.Tap("Buy720Gems");
    // While the first purchase waits for confirmation the button cannot be tapped, so a second one
    // cannot be started.
    EXPECT_FALSE(game.CanTap("Buy720Gems"));
    game.Tap("StoreConfirm");
    game.Wait(1);
    EXPECT_EQ(Gems(), StartGems + 720);

    Close();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
    EXPECT_TRUE(OrvAdsManager::Instance->CurrentUISupportsAds());
    // The store asks for a frame rate under the name "Shop" while it is open; the request has to
    // go when it closes.
    EXPECT_FALSE(UI().FrameRateManager.Requests().contains("Shop"));
    EXPECT_EQ(GemsAfterRestart(), StartGems + 720);
}

TEST_F(StoreScreen, APurchaseThatGoesWrongChargesNothingAndCanBeTriedAgain) {
    EnterStore(game);
    // The first entry is written as std::pair because the list's element type is deduced from it;
    // the bare braces after it could not supply one.
    for (const auto& [answer, title] :
         {std::pair{Cancel, "Nothing Bought"}, {Fail, "Nothing Bought"}, {Offline, "You're Offline"}}) {
        Buy("Buy240Gems", answer);
        EXPECT_TRUE(game.Shows(title)) << NameOf(answer);
        Close();
        EXPECT_EQ(Gems(), StartGems);
    }
    Buy("Buy240Gems");
    EXPECT_EQ(Gems(), StartGems + 240);
    // Three attempts go wrong but only two show this prompt: Cancel and Fail share a title, while
    // being offline has a message of its own.
    EXPECT_EQ(Reported("showIAPFailurePrompt1"), 2);
    EXPECT_EQ(Reported("declineIAPFailurePrompt1"), 2);
}

// Two taps on Help, one after the other, must open exactly one mail address and leave the store
// ready for another try.
TEST_F(StoreScreen, AFailureLeadsOnToTheSupportMail) {
    EnterStore(game);
    Buy("Buy240Gems", Fail);
    game.Tap("Help");
    game.Tap("Help");
    EXPECT_THAT(Device::Get().OpenedAddresses(), testing::ElementsAre("mailto://support@example.org"));
    EXPECT_TRUE(game.CanTap("Buy240Gems"));
}

TEST_F(StoreScreen, AStalledPurchaseCanBeLeftAndItsLateAnswerStillPays) {
    EnterStore(game);
    Buy("Buy240Gems", Stall);
    // At first a stalled purchase holds the player; after eight seconds of waiting the same button
    // lets them go.
    EXPECT_FALSE(game.CanTap("Close"));
    game.Wait(8);
    Close();
    Buy("Buy720Gems", Fail);
    // Counts the failed purchase alone; leaving the stalled one shows no such prompt.
    EXPECT_EQ(Reported("showIAPFailurePrompt1"), 1);
    Close();
    Close();
    ASSERT_FALSE(IsStoreOpen());

    // Delivers the late answer straight to the player's state, with the store already closed, so
    // the payment cannot depend on the screen.
    User().OnIapSuccess(*Platform::Get().store.FindProduct("240Gems"));
    EXPECT_EQ(GemsAfterRestart(), StartGems + 240);
}

TEST_F(StoreScreen, APurchaseOutlivesTheOverlayThatOpenedTheStore) {
    UI().ShowOverlay(OverlayType::RefillStamina);
    game.Tap("Gems");
    game.Tap("Buy240Gems");
    game.Wait(0.5);
    // The refill overlay that opened the store goes away between the tap and the confirmation. The
    // purchase must still pay, and the store must still close and give up its frame rate.
    UI().OverlayManager->CloseActiveOverlay();
    game.Tap("StoreConfirm");
    game.Wait(0.5);
    EXPECT_FALSE(IsStoreOpen());
    EXPECT_FALSE(UI().FrameRateManager.Requests().contains("Shop"));
    EXPECT_EQ(Gems(), StartGems + 240);
}

TEST_F(StoreScreen, AnOverlayShownLaterCoversIt) {
    EnterStore(game);
    UI().ShowOverlay(OverlayType::AdFreeInfoOverlay);
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("Buy"));
    EXPECT_FALSE(game.CanTap("Buy240Gems"));
    // Close acts on the overlay on top. The store beneath becomes usable again, and adverts stay
    // off because it is still open.
    Close();
    EXPECT_TRUE(game.CanTap("Buy240Gems"));
    EXPECT_FALSE(OrvAdsManager::Instance->CurrentUISupportsAds());
}

TEST_F(StoreScreen, AdRemovalLeavesTheShelfAndSurvivesARestart) {
    EnterStore(game).ForceAdFreeBuy();
    game.Tap("StoreConfirm");
    game.Wait(0.5);
    // The banner text belongs to the product on the shelf, so its absence shows that the product
    // is gone once bought.
    EXPECT_FALSE(game.Shows("No more banners"));

    game.Restart();
    EXPECT_TRUE(User().IsAdFree);
    EnterStore(game);
    EXPECT_FALSE(game.Shows("No more banners"));
}

TEST_F(StoreScreen, WithTheStoreNotReadyNoPurchaseStarts) {
    // Scripted before the restart, because the store's start-up is the request that has to fail.
    game.Script(StandInRequest::StoreStart, Fail);
    game.Restart();
    EnterStore(game).ForceAdFreeBuy();
    game.Wait(1);
    EXPECT_TRUE(game.Shows("The store is closed"));
    // The attempt is reported as one on an uninitialized store and not as a purchase tried.
    EXPECT_EQ(Reported("iapUninitialized"), 1);
    EXPECT_EQ(Reported("tryBuyIap"), 0);
    Close();
    EXPECT_FALSE(IsStoreOpen());
}

TEST_F(StoreScreen, ARestoreEndsItsSpinnerEitherWay) {
    IAPScreen& store = EnterStore(game);
    for (const auto answer : {Succeed, Fail}) {
        game.Script(StandInRequest::Restore, answer);
        store.TryRestore();
        game.Wait(0.5);
        // Both signs of a running restore have to be cleared after success as well as after
        // failure, or the player would be left looking at a spinner.
        EXPECT_FALSE(store.Spinner);
        EXPECT_FALSE(UXState::Instance->IsUserRestoringPurchase);
        EXPECT_EQ(game.Shows("Nothing Bought"), answer == Fail);
    }
}

// One Close is enough to reach the menu after a purchase, since no video offer follows it. The
// wait allows up to two seconds for the menu to come back.
TEST_F(StoreScreen, TheMenusBalancesOpenItAndTheMenuComesBack) {
    for (const auto button : {"Store", "Coins"}) {
        game.Tap(button);
        Buy("Buy240Gems");
        Close();
        EXPECT_TRUE(game.WaitUntil([this] { return game.CanTap("Play"); }, 2)) << button;
    }
    EXPECT_EQ(Gems(), StartGems + 2 * 240);
}

TEST_F(StoreScreen, TheMenusAdFreeButtonLeadsThroughToThePurchase) {
    // Sets the flag through a restart, so that the menu under test belongs to a player who has
    // already seen an interstitial.
    game.RestartWith([] { User().HasSeenInterstitialAd = true; });
    game.Tap("AdFree");
    game.Tap("Buy");
    game.Tap("StoreConfirm");
    Close();
    EXPECT_TRUE(User().IsAdFree);
    EXPECT_TRUE(game.WaitUntil([this] { return game.CanTap("Play"); }, 2));
    EXPECT_FALSE(game.CanTap("AdFree"));
}

TEST_F(StoreScreen, AFishBoughtFromTheFishShopsStoreClosesItAndShowsItsCard) {
    const int fish = User().UserTanksState.NumberOfFish();
    game.Tap("FishShop");
    game.Tap("Gems");
    game.Wait(0.5);
    ScrollStoreTo(game, "BuyBrilliantBundle");
    Buy("BuyBrilliantBundle");
    // No Close() here: buying the fish has to shut the store by itself and put the fish's card on
    // screen.
    EXPECT_FALSE(IsStoreOpen());
    EXPECT_EQ(game.Overlay(), OverlayType::FishIapBoughtOverlay);
    game.Tap("Okay");
    EXPECT_TRUE(game.WaitUntil([this] { return game.CanTap("Play"); }, 5)) << game.Describe();
    EXPECT_EQ(GemsAfterRestart(), StartGems + 7000);
    EXPECT_EQ(User().UserTanksState.NumberOfFish(), fish + 1);
}

class StoreBundles : public test::ShopTest {
protected:
    // Opens the store at once, so the tests of this fixture start inside it.
    StoreBundles() : ShopTest(WithOffersDesign()) { EnterStore(game); }

    // Scrolls first, because a bundle further down cannot be tapped until it is in view.
    void Take(std::string_view button) {
        ScrollStoreTo(game, button);
        game.Tap(button);
    }
};

TEST_F(StoreBundles, OneThatScalesWithIncomePaysWhatItSaysEvenFromAHiddenBalance) {
    const int coins = User().GetCurrency(CurrencyType::Shell);
    // A hidden balance must neither block the payment nor change it: 100 gems go and 500 coins
    // come.
    User().Bucks.ForceHideAllCurrency();
    Take("BuyCoinPouch");
    EXPECT_TRUE(game.Shows("500 Coins"));
    // A placeholder left in the text would mean that the scaled amount was not filled in.
    EXPECT_FALSE(game.Shows("{0}"));
    EXPECT_EQ(GemsAfterRestart(), StartGems - 100);
    EXPECT_EQ(User().GetCurrency(CurrencyType::Shell), coins + 500);
}

// The two bundles are priced in different currencies and run in one store visit, so a panel that
// kept its first message would fail on the second.
TEST_F(StoreBundles, TheNotEnoughPanelNamesWhatIsLackingEachTime) {
    for (const auto& [button, message] : {std::pair{"BuyCoinChest", "enough Gems"}, {"BuyHintPack", "enough Coins"}}) {
        Take(button);
        game.Wait(0.5);
        EXPECT_TRUE(game.Shows(message));
        Close();
    }
    EXPECT_EQ(Gems(), StartGems);
    EXPECT_EQ(Reported("currencyPackageFailed"), 2);
}

}  // namespace

}  // namespace quenzel
