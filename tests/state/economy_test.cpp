/*
 * Checks the rules for money, stamina, fish, tanks and purchases without the layers that would
 * show them. A Listener takes the place of those layers and writes each call it gets into one
 * list, so a test can compare both what was told and in which order. Currencies have a shown and a
 * hidden part, and many tests depend on which of the two a rule reads. The amounts build on a
 * player who starts with 200 bucks, 100 shells, 5 stamina and one Guppy.
 */
#include "base/text.h"
#include "engine/resources/assets.h"
#include "engine/resources/settings.h"
#include "state/helpers/zot_time.h"
#include "state/player/paid_transactions.h"
#include "state/rules_reporter.h"
#include "support/state_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FishPtr = std::shared_ptr<Fish>;

/// Stands in for the later layers and notes what the rules tell them.
struct Listener : Component, RulesScreens, RulesTank, RulesAds, RulesReporter {
    // The rules reach their listeners through the user state, so that has to exist before this
    // component awakes.
    void Awake() override {
        BecomeReporter(*this);
        UserState::Instance->screens.Connect(*this);
        UserState::Instance->tank.Connect(*this);
        UserState::Instance->ads.Connect(*this);
    }

    // Each override adds one short text, so the list keeps the order of calls across all the
    // interfaces.
    void ShowOverlay(OverlayType type, Action) override { heard.push_back(NameOf(type)); }
    void AddFish(const FishPtr& fish, bool) override { heard.push_back("swims " + fish->FishId); }
    void FishAwaitsReveal(const FishPtr& fish) override { heard.push_back("reveal " + fish->FishId); }
    void OnBoughtAdsFree(bool) override { heard.push_back("ad-free"); }
    void TrackIapRestore(const Product&) override { heard.push_back("restored"); }
    void TrackIapFailure(const Product&, PurchaseFailureReason) override { heard.push_back("failed"); }

    std::vector<std::string> heard;
};

class EconomyTest : public StateTest {
protected:
    // The listener member is initialized before this body runs, so it is already in the tree when
    // the frames pass.
    EconomyTest() { Frames(); }

    // Takes the list and leaves it empty, so each check sees just what came since the one before.
    std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }
    static int Stamina() { return User().GetCurrency(CurrencyType::Stamina); }

    // Both handlers are added anew for each purchase, because a finished purchase drops them. The
    // result is then reported straight to the user state, with no store in between.
    void Purchase(std::vector<Payout> payouts, ProductType type = ProductType::Consumable) {
        User().IAPSuccessCallbacks.Add({*listener, [this] { listener->heard.push_back("thanks"); }});
        User().IAPFailureCallbacks.Add({*listener, [this] { listener->heard.push_back("sorry"); }});
        User().OnIapSuccess({.id = "RemoveAds", .type = type, .payouts = std::move(payouts)});
    }

    /// Reports a purchase of ten bucks in this transaction, and gives the bucks shown after it.
    static int BuyTenBucks(std::string_view transaction) {
        User().OnIapSuccess({.id = "720Gems",
                             .payouts = {{PayoutType::Currency, "Buck", 10}},
                             .transactionId = std::string(transaction)});
        return User().Bucks.Currency();
    }

    Ref<Listener> listener = Root().AddChild("Listener").Add<Listener>();
};

TEST_F(EconomyTest, HiddenAmountsAreShownPieceByPiece) {
    std::vector<int> shown;
    // Binding reports the current 100 at once. The hidden 20 leaves it at 100, then 15 are shown,
    // then the request for 15 more finds only 5 left and stops at 120. Adding zero reports
    // nothing, and spending 40 gives 80.
    User().GetValueAndBindCurrency({*listener, [&](int amount) { shown.push_back(amount); }}, CurrencyType::Shell);
    User().AddReward({Reward::Type::Shell, 20}, true);
    User().UnhideCurrency(15, CurrencyType::Shell);
    User().UnhideReward({Reward::Type::Shell, 15});
    User().AddCurrency(0, CurrencyType::Shell);
    User().AddCurrency(-40, CurrencyType::Shell);
    EXPECT_THAT(shown, ElementsAre(100, 100, 115, 120, 80));
    EXPECT_EQ(User().UserStats.CurrencySpent.at(CurrencyType::Shell), 40);
}

TEST_F(EconomyTest, ASpendBeyondTheShownAmountIsPaidFromTheHiddenPart) {
    struct Case {
        int hidden, spent, shown, all;
    };
    // The player starts with 100 shells shown.
    const Case cases[] = {{50, 30, 70, 120}, {50, 100, 0, 50}, {50, 130, 0, 20}, {50, 150, 0, 0}, {50, 160, -10, -10}};
    std::vector<int> shown;
    User().GetValueAndBindCurrency({*listener, [&](int amount) { shown.push_back(amount); }}, CurrencyType::Shell);
    for (const Case& c : cases) {
        User().Shells.ResetCurrency();
        User().AddCurrency(100, CurrencyType::Shell);
        User().AddHiddenCurrency(c.hidden, CurrencyType::Shell);
        // Drops the reports made while setting up, so that the spend itself must make exactly one.
        shown.clear();
        User().AddCurrency(-c.spent, CurrencyType::Shell);
        EXPECT_THAT(shown, ElementsAre(c.shown)) << c.spent;
        EXPECT_EQ(User().Shells.AllCurrency(), c.all) << c.spent;
        // Showing the rest must bring the shown amount to the total, whatever part the spend came
        // from.
        User().Shells.UnhideAllCurrency();
        EXPECT_EQ(User().Shells.Currency(), c.all) << c.spent;
    }
}

TEST_F(EconomyTest, SumsStopAtTheCapAndNeverWrap) {
    // Gems have a cap of their own at 1000; the other sums stop at the limits of an int.
    User().AddCurrency(1050, CurrencyType::Gem);
    EXPECT_EQ(User().Gems.Currency(), 1000);
    User().AddHiddenCurrency(MaxInt, CurrencyType::Shell);
    EXPECT_EQ(User().Shells.AllCurrency(), MaxInt);
    EXPECT_EQ(User().Shells.Currency(), 100);
    // The first round still fits, as 200 is added to the lowest int. The second would wrap round
    // to a positive amount if the sum weren't held at the limit.
    for (int i = 0; i < 2; ++i) User().AddCurrency(MinInt, CurrencyType::Buck);
    EXPECT_EQ(User().Bucks.Currency(), MinInt);
    EXPECT_EQ(Species("Guppy").ComputeCostInShells(200), MaxInt);

    for (int i = 0; i < 40; ++i) User().rewardAdState.DeclineProgressionOffer();
    EXPECT_EQ(User().rewardAdState.progressionOfferRateLimitExpiration, ZotTime::SecondsFromNow(MaxInt));
    // Adding a waiting time to this timestamp would pass the largest int, and a wrapped result
    // would look long expired.
    User().TappedAdFreeButtonTimestamp = MaxInt - 1;
    EXPECT_FALSE(User().IsAdFreeButtonTimedOut());
}

TEST_F(EconomyTest, StaminaComesBackInBatchesUpToItsMaximum) {
    User().AddCurrency(-3, CurrencyType::Stamina);
    // Keeps the first due time, because later ones are counted from it and not from the moment of
    // looking.
    const int due = User().NextStaminaTime;
    Clock::Get().Skip(600);
    EXPECT_EQ(Stamina(), 2);
    // After 1300 seconds two intervals of 600 have passed, so two points arrive together. The next
    // time moves on by 1200 from the old one, which keeps the 100 seconds already waited.
    Clock::Get().Skip(700);
    EXPECT_EQ(Stamina(), 4);
    EXPECT_EQ(User().NextStaminaTime, due + 1200);

    User().AddCurrency(-4, CurrencyType::Stamina);
    EXPECT_EQ(User().NextStaminaTime, ZotTime::SecondsFromNow(600));
    EXPECT_FALSE(User().CanPlayCurrentLevel());
    User().SaveState();
    // A day would be worth 144 points, but loading stops at the maximum of 5, and a full player
    // waits for nothing.
    Clock::Get().Skip(Day);
    Restart();
    EXPECT_EQ(Stamina(), 5);
    EXPECT_EQ(User().NextStaminaTime, UserState::Never);

    // Points that are given may go beyond the maximum, and a refill must not cut them back to it.
    User().AddCurrency(4, CurrencyType::Stamina);
    User().RefillStamina(false);
    EXPECT_EQ(Stamina(), 9);
}

TEST_F(EconomyTest, AForceKeyWinsOneDraw) {
    // The key decides the first draw and is used up by it, so the second draw goes the usual way.
    // With only the last entry to choose from and no key set, nothing is drawn.
    User().SetKey("Jackpot");
    EXPECT_EQ(PossibleReward::ChooseRandomReward(Design().BonusWordReward)->ToString(), "99 Buck");
    EXPECT_EQ(PossibleReward::ChooseRandomReward(Design().BonusWordReward)->ToString(), "2 Shell");
    EXPECT_FALSE(PossibleReward::ChooseRandomReward({Design().BonusWordReward.back()}));
}

TEST_F(EconomyTest, FishPricesRiseWithTheNumberOwnedAndReleasingPaysHalf) {
    std::vector<int> prices;
    for (int owned = 0; owned < 6; ++owned) prices.push_back(Species("Guppy").ComputeCostInShells(owned));
    // From the fourth price on, each is half as much again as the one before: 400, 600, 900.
    EXPECT_THAT(prices, ElementsAre(100, 200, 400, 400, 600, 900));

    // With 250 shells and one Guppy already owned, the second costs 200 and leaves 50. Releasing
    // it pays 100, and the repeated sale of the same fish must change nothing.
    User().AddCurrency(150, CurrencyType::Shell);
    const FishPtr fish = Tanks().BuyFish(Species("Guppy"), false);
    EXPECT_EQ(Saved()["CC"]["SH"], 50);
    EXPECT_THAT(Heard(), ElementsAre("reveal Guppy"));
    EXPECT_EQ(Tanks().GetFishIndexWithinType(fish), 1);
    EXPECT_EQ(Tanks().GetReleasePrice(fish), 100);
    for (int i = 0; i < 2; ++i) Tanks().SellFish(fish);
    EXPECT_EQ(User().Shells.Currency(), 150);
    EXPECT_EQ(User().ActiveBoardFish.size(), 1u);
}

TEST_F(EconomyTest, TheShopOffersOnlyUnlockedFish) {
    using enum FishConfig::FishShopLockedState;
    EXPECT_EQ(Species("Ghost").GetLockedState(User()), LockedNoShow);
    EXPECT_EQ(Species("Oyster").GetLockedState(User()), TankLocked);
    EXPECT_EQ(Species("Tang").GetLockedState(User()), PuzzleLocked);
    EXPECT_FALSE(PuzzleAutoStart::HaveNewEvents());
    User().SetCurrentLevel(1);
    // At 199 shells the second Guppy, at 200, is just out of reach, and the Oyster still waits for
    // its tank.
    EXPECT_THAT(Tanks().GetPurchasableFish(199), ElementsAre(&Species("Tang")));
    Tanks().BuyFish(Species("Tang"), false);
    EXPECT_EQ(Species("Tang").GetLockedState(User()), AllOwned);
}

TEST_F(EconomyTest, BoostsCountAtOnceAndAfterLoading) {
    // The eel raises the maximum from 5 to 7, so a player who was full is now two short and the
    // wait has to start at once.
    const FishPtr eel = Tanks().BuyFish(Species("Eel"), false);
    EXPECT_EQ(User().Bucks.Currency(), 150);
    EXPECT_EQ(User().NextStaminaTime, ZotTime::SecondsFromNow(600));
    EXPECT_EQ(eel->CostToUpgrade(), 750);
    EXPECT_EQ(Fish(Species("Tang")).CostToUpgrade(), 1000);
    EXPECT_EQ(BoughtItemInfo::ForGachaPrize(eel).SpecialDescription, "+2 energy");
    Restart();
    // The maximum is worked out again from the fish on loading; 9 here would mean the boost was
    // added twice.
    EXPECT_EQ(Design().MaxStamina, 7);
    EXPECT_EQ(Tanks().GetNumFishHints(), 1);
}

TEST_F(EconomyTest, ANewTanksDefaultFishRaiseTheStaminaCapAndTheNewPointsComeInTime) {
    // The next tank now brings an eel instead of its usual fish. The restart is needed for the
    // changed design to be loaded.
    ReplaceAsset("design/tanks.json",
                 ReplaceAll(Assets::Get().Read("design/tanks.json"), R"(["Tang", "Oyster"])", R"(["Eel"])"));
    Restart();
    // A tank can be bought only when the current one has all its decorations and the happiness is
    // high enough.
    for (const DecoConfig& deco : Tanks().CurrentTank().FishTankConfig().Decorations) Tanks().AddBoughtDeco(Deco(deco));
    User().AddCurrency(Tanks().NextTankConfig()->RequiredHappiness, CurrencyType::EarnedHappiness);
    ASSERT_TRUE(Tanks().TryBuyTank());
    EXPECT_EQ(Design().MaxStamina, 7);
    EXPECT_EQ(User().NextStaminaTime, ZotTime::SecondsFromNow(600));

    // A game saved while the wait was wrongly never is put right as it loads.
    User().SaveState();
    Json saved = Saved();
    saved["NST"] = UserState::Never;
    RestartFrom(WriteJson(saved));
    EXPECT_EQ(User().NextStaminaTime, ZotTime::SecondsFromNow(600));
    // One second past two intervals, which brings both points that the eel's boost has made room
    // for.
    Clock::Get().Skip(1201);
    EXPECT_EQ(Stamina(), 7);
}

TEST_F(EconomyTest, AGachaFishIsAddedAndChargedOnceWhenTaken) {
    // A spin only chooses a fish. Adding and charging happen in TakeGachaFish, which is why this
    // Guppy is never heard of.
    EXPECT_EQ(Tanks().SpinFishGacha(false)->FishId, "Guppy");
    for (int pull = 0; pull < 3; ++pull) {
        const FishPtr fish = Tanks().SpinFishGacha(true);
        // Each fish is taken twice and must count once. The first pull is the free daily one, so
        // only two pulls at 40 and the premium one at 90 are charged.
        for (int i = 0; i < 2; ++i) User().TakeGachaFish(fish, false, pull == 0);
    }
    User().TakeGachaFish(Tanks().SpinPremiumFishGacha(true), true, false);
    EXPECT_THAT(Heard(), ElementsAre("reveal Tang", "reveal Oyster", "reveal Guppy", "reveal Eel"));
    EXPECT_EQ(Saved()["CC"]["BX"], 200 - 2 * 40 - 90);
    EXPECT_EQ(User().UserStats.NumberOfDailyBoxesOpened, 1);
}

TEST_F(EconomyTest, ShownHappinessUnlocksDecorationsInOrderAndThenTheNextTank) {
    User().AddCurrency(7, CurrencyType::EarnedHappiness);
    // The 13 hidden points must not buy anything until they are shown, even though the total would
    // already reach.
    User().AddHiddenCurrency(13, CurrencyType::EarnedHappiness);
    EXPECT_FALSE(Tanks().CanAffordNextDeco());
    User().EarnedHappiness.UnhideAllCurrency();
    // Refused while decorations are missing, whatever the happiness. The loop then buys them in
    // their fixed order for as long as the shown amount allows.
    EXPECT_FALSE(Tanks().TryBuyTank());
    while (Tanks().CanAffordNextDeco()) Tanks().AddBoughtDeco(Deco(*Tanks().GetNextDecoConfig()));

    EXPECT_TRUE(Tanks().TryBuyTank());
    EXPECT_FALSE(Tanks().TryBuyTank());
    EXPECT_EQ(Tanks().CurrentTank().FishTankConfig().Name, "Lagoon");
    User().AddReward({Reward::Type::Fish, "Eel"}, true);
    EXPECT_THAT(Heard(), ElementsAre("swims Tang", "swims Oyster", "swims Eel"));
    // These are the facts that offer filters compare. The four fish are the first Guppy, the new
    // tank's Tang and Oyster, and the eel from the reward; tanks count from zero.
    EXPECT_EQ(WriteJson(User().GetPredicateData()),
              R"({"L":"1","AdFree":"0","Payer":"0","HighHint":"0","HasSeenAd":"0","TotalFish":4,"UpgradableFish":0,)"
              R"("RewardGeneratingFish":1,"Income":0,"TankIndex":1})");
}

TEST_F(EconomyTest, APurchaseGrantsItsPayoutsAndRunsItsHandlersOnce) {
    // Half a buck is rounded up, so 3.5 adds 4. The unknown payout is logged and skipped, and the
    // ones after it are still granted. The handlers run after the fish has arrived and before the
    // overlay opens.
    Purchase({{PayoutType::Currency, "Buck", 3.5},
              {PayoutType::Currency, "ShellMultiplier", 2.5},
              {PayoutType::Other, "Hat", 1},
              {PayoutType::Item, "Fish", 1, R"({"FishId": "Tang"})"}});
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to add payout: Other Hat 1"));
    EXPECT_THAT(Heard(), ElementsAre("swims Tang", "thanks", "FishIapBoughtOverlay"));
    EXPECT_EQ(Saved()["CC"]["BX"], 204);
    EXPECT_EQ(Saved()["CC"]["SH"], 300);
    EXPECT_EQ(User().UserStats.TotalIAPSpendCents, 599);

    // Only the reporter hears this. The failure handler added with the purchase is gone since that
    // purchase succeeded, so there is no "sorry".
    User().OnIapFailure({}, PurchaseFailureReason::Cancelled);
    EXPECT_THAT(Heard(), ElementsAre("failed"));
}

TEST_F(EconomyTest, ANonConsumablePaysItsCurrencyOnce) {
    const Payout adFree{PayoutType::Resource, "AdFree"};
    // The second purchase frees from ads again but doesn't pay the 500 bucks again, so the total
    // is 700 and not 1200.
    for (int i = 0; i < 2; ++i) Purchase({adFree, {PayoutType::Currency, "Buck", 500}}, ProductType::NonConsumable);
    EXPECT_THAT(Heard(), ElementsAre("ad-free", "thanks", "ad-free", "thanks"));
    EXPECT_EQ(User().Bucks.Currency(), 700);
    // A repeat that holds nothing but the resource is reported as a restore, and the product stays
    // listed once.
    Purchase({adFree}, ProductType::NonConsumable);
    EXPECT_THAT(Heard(), ElementsAre("ad-free", "restored", "thanks"));
    EXPECT_THAT(User().ReceivedProducts, ElementsAre("RemoveAds"));
}

TEST_F(EconomyTest, ATransactionReportedTwicePaysOnceEvenAfterARestart) {
    const std::pair<const char*, int> cases[] = {{"t-1", 210}, {"t-1", 210}, {"t-2", 220}, {"", 230}, {"", 240}};
    for (const auto& [transaction, bucks] : cases) EXPECT_EQ(BuyTenBucks(transaction), bucks) << transaction;
    Restart();
    // t-2 was paid before the restart, so the list of paid transactions must have outlived it.
    EXPECT_EQ(BuyTenBucks("t-2"), 240);

    // Fills the list with exactly as many new transactions as it keeps. later-0 is then the oldest
    // one remembered and isn't paid again, while t-1 has been pushed out and is.
    for (int i = 0; i < PaidTransactions::Kept; ++i) BuyTenBucks("later-" + std::to_string(i));
    EXPECT_EQ(BuyTenBucks("later-0"), 240 + 10 * PaidTransactions::Kept);
    EXPECT_EQ(BuyTenBucks("t-1"), 250 + 10 * PaidTransactions::Kept);
}

TEST_F(EconomyTest, AnUnreadableListOfPaidTransactionsIsSetAsideAndBegunAgain) {
    // The closing bracket is missing, so the list can't be read. The purchase is paid all the
    // same, the old text is kept under another key, and a new list begins that already refuses the
    // second report of t-1.
    Settings::Get().SetText(PaidTransactions::Key, R"(["t-1")");
    EXPECT_EQ(BuyTenBucks("t-1"), 210);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(PaidTransactions::UnreadableKey)));
    EXPECT_EQ(Settings::Get().GetText(PaidTransactions::UnreadableKey), R"(["t-1")");
    EXPECT_EQ(BuyTenBucks("t-1"), 210);
}

TEST_F(EconomyTest, APurchaseThatGrantsNothingFails) {
    // Neither payout can be granted: currency names are matched with their capitals, and the
    // fish's data isn't complete JSON. With nothing granted the purchase counts as failed, so the
    // product isn't recorded and nothing is saved.
    Purchase({{PayoutType::Currency, "buck", 5}, {PayoutType::Item, "Fish", 1, "{"}});
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_THAT(Heard(), ElementsAre("failed", "sorry"));
    EXPECT_THAT(User().ReceivedProducts, IsEmpty());
    EXPECT_FALSE(User().HasSavedState());
}

TEST_F(EconomyTest, TheVideoOfferKeepsTheLatestLevels) {
    UserRewardAdState& offers = User().rewardAdState;
    for (int level = 1; level <= 5; ++level) offers.OnBeatProgressionLevel(level, 10 * level);
    // Only the last three levels count, so the 10 and 20 of the first two have dropped out.
    EXPECT_EQ(offers.ProgressionCoinsAccumulated(), 30 + 40 + 50);
    // The bonus is half of 50, twice 51 and the same as 200, so it is a rate that depends on the
    // amount earned.
    for (const auto& [earned, bonus] : {std::pair(50, 25), {51, 102}, {200, 200}}) {
        EXPECT_EQ(offers.GetBonusForAmount(earned), bonus);
    }
}

}  // namespace
}  // namespace quenzel::test
