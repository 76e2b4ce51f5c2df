/*
 * Tests how shells are split into chunks, how the shop orders its species, and what the shop,
 * feeding and reef overlays do to the player's state and to the tank on show. The fixture's tests
 * set up a player with Become, bring up an overlay and drive it by taps and waits. They then
 * compare the user's state with the play area, and the two must agree even when another overlay
 * cuts a ceremony short.
 */
#include "engine/scene/world.h"
#include "state/design/design_information.h"
#include "state/ux_state.h"
#include "support/game_test.h"
#include "tanks/aquarium/fish_tank_play_area.h"
#include "tanks/overlays/cutscene_overlay.h"
#include "tanks/overlays/feed_fish_overlay.h"
#include "tanks/overlays/reef_offers.h"
#include "tanks/shop/shop_screen.h"

namespace quenzel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = FishShopCell::State;

TEST(ShellChunks, AreFewAndAddUp) {
    EXPECT_THAT(SplitIntoChunks(0), IsEmpty());
    EXPECT_EQ(SplitIntoChunks(20).size(), 20u);
    // Up to 20 shells go one by one. Above that the chunks hold five and the last takes what is
    // left over, while the second value rises by a quarter per chunk, so five chunks end at 1.25.
    EXPECT_THAT(SplitIntoChunks(21), ElementsAre(ShellChunk{5, 0.25f}, ShellChunk{5, 0.5f}, ShellChunk{5, 0.75f},
                                                 ShellChunk{5, 1}, ShellChunk{1, 1.25f}));
    // The size steps up to keep the chunks few: 104 in fives makes 21 chunks, 105 in tens makes
    // 11, and 210 in fifteens makes 14.
    for (const auto& [shells, size] : {std::pair(104, 5), {105, 10}, {150, 10}, {210, 15}}) {
        EXPECT_EQ(SplitIntoChunks(shells).front().size, size) << shells;
    }
}

TEST(ShopListing, OrdersByStateThenByUnlock) {
    struct Row {
        const char* id;
        State state;
        int puzzle, bucks;
    };
    const Row rows[] = {{"later tank", State::TankLocked, 0, 0},     {"old premium", State::Unlocked, 3, 50},
                        {"new premium", State::Unlocked, 8, 50},     {"next", State::PuzzleLocked, 1, 0},
                        {"second", State::Unlocked, 9, 0},           {"first", State::Unlocked, 2, 0},
                        {"filled", State::AllOwned, 20, 0},          {"secret", State::LockedNoShow, 0, 0},
                        {"far premium", State::PuzzleLocked, 90, 50}};
    std::vector<FishConfig> species;
    for (const Row& row : rows)
        species.push_back({.Id = row.id, .CostInBucks = row.bucks, .PuzzleLockedIndex = row.puzzle});

    std::vector<std::string> ids;
    // Finds the row by the species' position in the vector, so ShopListing must pass on references
    // to these very elements and not to copies.
    const auto stateOf = [&](const FishConfig& fish) { return rows[&fish - species.data()].state; };
    for (const FishConfig* fish : ShopListing(species, stateOf)) ids.push_back(fish->Id);
    // Free species come by state and then by rising unlock, so "next" follows "second" although it
    // unlocks at 1. Premium ones come after them with the highest unlock first, 8 before 3. The
    // secret one is left out, and so is the premium one that is still locked by its puzzle.
    EXPECT_THAT(ids, ElementsAre("filled", "first", "second", "next", "new premium", "old premium", "later tank"));
}

struct CollectingTest : test::GameTest {
    static FishTankPlayArea& Tank() { return *FishTankPlayArea::Kept(); }
    static UserTanksState& Tanks() { return User().UserTanksState; }
    // Puts an unrelated overlay in the way, which cuts short the ceremony that is playing.
    static void Interrupt() { UI().ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, "Excuse", "me"); }

    void Open(OverlayType overlay) {
        game.Wait(1);
        UI().ShowOverlay(overlay);
    }
};

TEST_F(CollectingTest, ABeginnerCannotLeaveTheShopWithoutAFishThatSwimsIn) {
    Become(game, {.level = 8, .fish = 2, .decorations = 0, .shells = 100});
    Open(OverlayType::ShopScreen);
    game.Tap("Close");
    // Close has brought up a notice instead of leaving, so the picks below still act on the shop.
    game.Tap("Okay");
    EXPECT_FALSE(game.CanTap("PickBlueTang")) << "it is still locked";

    // The test relies on the design's first species being the clownfish that it picks below.
    const int price = DesignInformation::Instance->FishConfigs[0].CostInShells();
    game.Tap("PickClownfish");
    game.Tap("Buy");
    game.Tap("Collect");
    game.Await(OverlayType::CutsceneOverlay);
    game.Wait(5);
    EXPECT_NE(game.Overlay(), OverlayType::CutsceneOverlay);
    EXPECT_EQ(User().Shells.Currency(), 100 - price);
    // Two fish from the start and the one just bought.
    EXPECT_EQ(Tank().allFish.size(), 3u);
}

TEST_F(CollectingTest, AReleasePaysWhatThePanelShows) {
    // The player starts one fish above the minimum for selling. The first release brings the count
    // down to that minimum, and the next one is refused.
    Become(game, {.fish = DesignInformation::Instance->MinimumFishForSelling + 1, .shells = 0});
    Open(OverlayType::ShopScreen);
    game.Tap("OwnedTab");
    game.Tap("OwnYellowTang");
    const std::string promised =
        static_cast<ShopScreen&>(*UI().OverlayManager->ActiveOverlay).OwnedFishSellReward->text;
    game.Tap("Release");
    // The balance began at zero, so after the release it equals the payment.
    EXPECT_EQ("+" + User().Shells.CurrencyString(), promised);
    EXPECT_EQ(Count(Tank().allFish), Tanks().NumberOfFish());

    Open(OverlayType::ShopScreen);
    game.Tap("OwnedTab");
    game.Tap("OwnClownfish");
    EXPECT_TRUE(game.Shows("CANNOT RELEASE Clownfish"));
    EXPECT_FALSE(game.CanTap("Release"));
}

// A purchase counts from the tap on Buy, before its ceremony has played. Both halves cut the
// ceremony off, and the tank must still show the fish or the decoration.
TEST_F(CollectingTest, WhatIsOwnedIsShownWhenItsCeremonyIsCutShort) {
    Become(game, {.decorations = 0});
    Open(OverlayType::ShopScreen);
    game.Tap("PickClownfish");
    game.Tap("Buy");
    Interrupt();
    game.Tap("Okay");
    game.Wait(3);
    EXPECT_EQ(Count(Tank().allFish), Tanks().NumberOfFish());

    // Grants the whole requirement, so the decoration is within reach whatever happiness the
    // player already has.
    User().AddCurrency(Tanks().GetNextDecoConfig()->RequiredHappiness, CurrencyType::EarnedHappiness);
    UI().ShowOverlay(OverlayType::BuyDecoOverlay);
    game.Tap("Buy");
    Interrupt();
    EXPECT_TRUE(Tank().Tanks[0]->Decorations[0]->DecoObject->IsActive());
}

TEST_F(CollectingTest, AGrowInWhoseCutsceneWasCutShortCuesNoLaterOne) {
    Become(game, {.decorations = 0});
    User().AddCurrency(Tanks().GetNextDecoConfig()->RequiredHappiness, CurrencyType::EarnedHappiness);
    Open(OverlayType::BuyDecoOverlay);
    game.Tap("Buy");
    game.Wait(1);
    Interrupt();
    // Gives the grow-in time to run to its end without its cutscene. A trigger left set by then
    // would cue the next cutscene that opens.
    game.Wait(15);
    EXPECT_EQ(UXState::Instance->CutsceneTrigger, "");
}

TEST_F(CollectingTest, ATankThatIsOutOfReachSaysWhatIsMissingAndSellsNothing) {
    Become(game, {.decorations = 6});
    Open(OverlayType::BuyTankOverlay);
    game.Wait(1);
    const int missing = Tanks().NextTankConfig()->RequiredHappiness - Tanks().GetTotalHappiness(false);
    EXPECT_TRUE(game.Shows(fmt::format("{} more Happiness", missing)));
    EXPECT_FALSE(game.CanTap("Buy"));
}

TEST_F(CollectingTest, TheTankOfferShowsNoPrice) {
    // Only the Buy button depends on the happiness; the price text is the same in both rounds.
    for (const bool affordable : {false, true}) {
        Become(game, {.decorations = 6});
        if (affordable) User().AddCurrency(Tanks().NextTankConfig()->RequiredHappiness, CurrencyType::EarnedHappiness);
        Open(OverlayType::BuyTankOverlay);
        game.Wait(1);
        const auto offers = World::Get().Root().FindAllBelow<BuyTankOverlay>();
        // The test must stop here if the count is wrong, since offers[0] would read an empty list
        // or the overlay of the round before.
        ASSERT_EQ(offers.size(), 1u);
        EXPECT_EQ(game.CanTap("Buy"), affordable);
        EXPECT_EQ(offers[0]->PriceText->text, "--");
    }
}

TEST_F(CollectingTest, TappingOutOfTheFeedingEarlyLeavesNothingBehind) {
    Become(game, {.shells = 0});
    UXState::Instance->LastPuzzleState = User().CurrentProgressionLevel();
    // One tap comes almost at once and the other well into the feeding. Both rounds use the same
    // game, so the second also starts from whatever the first left.
    for (const double seconds : {0.5, 2.5}) {
        User().Shells.AddHiddenCurrency(500);
        Open(OverlayType::FeedFishOverlay);
        game.Wait(seconds);
        game.Tap("Continue");
        game.Wait(4);
        EXPECT_EQ(User().Shells.hiddenCurrency, 0);
        EXPECT_FALSE(UI().FrameRateManager.Requests().contains("Feeding"));
        for (const auto& fish : Tank().allFish) EXPECT_EQ(fish->feedingState, FishAI::FeedingState::NotFeeding);
    }
}

TEST_F(CollectingTest, TheReefWidgetCountsUpFromWhatWasShownAndFollowsTheDecorations) {
    Become(game, {.decorations = 2});
    const FishTankConfig& tank = Tanks().CurrentTank().FishTankConfig();
    const auto first = static_cast<float>(tank.RequiredHappiness);
    const auto last = static_cast<float>(Tanks().NextTankConfig()->RequiredHappiness);
    // Places a happiness between this tank's need and the next tank's. With needs of 100 and 300,
    // a happiness of 150 would give 0.25.
    const auto progress = [&](int happiness) { return (static_cast<float>(happiness) - first) / (last - first); };
    // There is one step more than there are decorations, so six would be shown as " / 7".
    const std::string steps = fmt::format(" / {}", tank.Decorations.size() + 1);
    // The total stops one short of what the third decoration, at index 2, needs. The assertion
    // makes sure that there is still something to count up.
    const int shown = Tanks().GetTotalHappiness(false), total = tank.Decorations[2].RequiredHappiness - 1;
    ASSERT_LT(shown, total);

    game.Wait(1);
    User().AddCurrency(total - shown, CurrencyType::EarnedHappiness);
    // The gain is already in the balance, while this keeps the value last shown, so the bar has to
    // start from here and not from the new total.
    UXState::Instance->OldHappiness = shown;
    UXState::Instance->CutsceneTrigger = "AnimateIncome";
    UI().ShowOverlay(OverlayType::CutsceneOverlay);
    auto& cutscene = dynamic_cast<CutsceneOverlay&>(*UI().OverlayManager->ActiveOverlay);
    const auto fill = [&] { return cutscene.HappinessProgressBar->Percent(); };
    EXPECT_NEAR(fill(), progress(shown), 1e-4);
    EXPECT_EQ(cutscene.HappinessTankProgress->text, "2" + steps);

    // A full bar counts the next step; one below the tank's own need stays empty.
    for (const auto& [happiness, percent, count] : {std::tuple(last, 1.0f, "3"), {first - 1, 0.0f, "2"}}) {
        cutscene.UpdateHappinessWidget(happiness);
        EXPECT_EQ(fill(), percent);
        EXPECT_EQ(cutscene.HappinessTankProgress->text, count + steps);
    }

    // The happiness flies for three quarters of the time, and then the bar counts up.
    game.Wait(0.75 * CutsceneOverlay::AnimateIncomeDuration + 0.4);
    // The counting has begun but not ended, so the bar lies strictly between its two ends.
    EXPECT_GT(fill(), progress(shown));
    EXPECT_LT(fill(), progress(total));
    EXPECT_EQ(cutscene.HappinessTankProgress->text, "2" + steps) << "the count follows the decorations bought";
    game.Wait(0.6);
    // With the animation over, the shown value has caught up, and a later one would start from
    // here.
    EXPECT_EQ(UXState::Instance->OldHappiness, total);
    EXPECT_NEAR(fill(), progress(total), 1e-4);
}

}  // namespace
}  // namespace quenzel
