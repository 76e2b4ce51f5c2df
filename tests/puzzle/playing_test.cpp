/*
 * Plays single puzzles from the first letter to the end of the level, covering word entry, hints
 * and what follows the last word. A test opens a level, acts through taps, drags and spelled
 * words, and then compares the board, the saved state and the currency. Found words and hints are
 * shown by letters in flight, so several tests act, quit or leave before these land. Rewards may
 * be held back until the level's end has played, which is why balances are read again once the
 * menu is back. By default the level is 24 and the player has 85 bucks and 1240 shells.
 */
#include "puzzle/input/tap_submission_widget.h"
#include "puzzle/panels/dictionary_panel.h"
#include "services/ads/orv_ads_manager.h"
#include "services/store/iap_screen.h"
#include "state/puzzles/puzzle_manager.h"
#include "support/puzzle_test.h"

namespace quenzel::test {
namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::IsEmpty;
using Words = PuzzleTest;
using Hints = PuzzleTest;
using LevelEnd = PuzzleTest;

/// Whether a frame-rate request of that name, or one of its own that begins with it, is open.
bool IsHeld(std::string_view request) {
    return std::ranges::any_of(UIManager::Instance->FrameRateManager.Requests(),
                               [request](const auto& open) { return open.first.starts_with(request); });
}

TEST_F(Words, TheWheelGoesBackOnlyOneTileAtATime) {
    Open();
    DragSubmissionWidget& wheel = Scene().Wheel();
    // B, A and C are taken in turn. B again is two tiles back and C is the last tile, so neither
    // changes BAC; A is one back and drops C, then B drops A.
    for (const auto& [letter, selection] :
         {std::pair("B", "B"), {"A", "BA"}, {"C", "BAC"}, {"B", "BAC"}, {"C", "BAC"}, {"A", "BA"}, {"B", "B"}}) {
        wheel.OnDrag({.position = PlaceOf(*wheel.GetLettersForWord(letter).at(0))});
        // Moves to the middle of the wheel between tiles, so that the pointer leaves one tile
        // before it enters the next.
        wheel.OnDrag({.position = PlaceOf(wheel)});
        EXPECT_EQ(Scene().SelectedWordText->text, selection);
    }
    // BALL needs two Ls and the wheel has one, so no set of tiles can spell it.
    EXPECT_THAT(wheel.GetLettersForWord("BALL"), IsEmpty());
}

TEST_F(Words, AShuffleAlwaysChangesTheOrderAndLeavesTheWheelPlayable) {
    Open({.level = 4});
    for (int i = 0; i < 12; ++i) {
        const auto before = Scene().Wheel().AllLetters();
        game.Tap("Shuffle");
        EXPECT_FALSE(Scene().Wheel().AllLetters() == before);
    }
    // Solving the level after twelve shuffles shows that the moved tiles still give the right
    // letters.
    SolveLevel(game);
    Open({.level = 3});
    EXPECT_FALSE(game.CanTap("Shuffle"));
}

TEST_F(Words, TappedLettersAreTakenBackFromTheOneTappedAgain) {
    Open();
    TapSubmissionWidget& widget = BuildTapSubmissionWidget(Scene().Object());
    widget.Init(Scene());
    widget.SetLetters({"C", "A", "B", "K"});
    // Lays the new widget out, so that the tiles have their places before these are read for the
    // taps.
    game.Step();
    const auto tiles = widget.tileParent->Children();
    // Taps C, K, B and then K again: the second tap on K takes back K and the B after it, leaving
    // C. A and B then complete CAB.
    for (const int tile : {0, 3, 2, 3}) game.Tap(PlaceOf(*tiles[tile]));
    EXPECT_EQ(Scene().SelectedWordText->text, "C");
    for (const int tile : {1, 2}) game.Tap(PlaceOf(*tiles[tile]));
    game.Tap("Submit");
    EXPECT_TRUE(State().IsWordFound("CAB"));
    EXPECT_EQ(Scene().SelectedWordText->text, "");
}

TEST_F(Words, EachOutcomeShowsAndTheScreenComesToRest) {
    Open();
    // The letters have had no time to land, so the cells are still empty here. A second later BACK
    // is in place, and its K also fills the last cell of BLACK, which crosses it.
    game.Spell("BACK");
    EXPECT_EQ(OnBoard("BACK"), "....");
    game.Wait(1);
    EXPECT_EQ(OnBoard("BACK"), "BACK");
    EXPECT_EQ(OnBoard("BLACK"), "....K");

    // The first repeat gives a sound without the message, which comes with the second. BALK is a
    // word outside the board and raises the bonus count to 1.
    Play("BACK");
    EXPECT_TRUE(Heard("DupeTarget"));
    EXPECT_FALSE(game.Shows("already"));
    Play("BACK");
    EXPECT_TRUE(game.Shows("on the board already"));

    Play("BALK");
    EXPECT_EQ(Scene().FoundLabel->text, "1");
    game.Spell("KLB");
    EXPECT_TRUE(game.Shows("KLB"));
    game.Wait(2);
    EXPECT_FALSE(game.Shows("KLB"));
    // An open request would keep the smooth frame rate going, so a screen at rest must have none.
    EXPECT_THAT(UI().FrameRateManager.Requests(), IsEmpty());
}

TEST_F(Words, OverlappingFlightsKeepTheSmoothRateUntilTheLastHasLanded) {
    const struct {
        const char* request;
        std::function<void()> start;
        std::function<bool()> landed;
    } cases[] = {
        // BLACK is let go while CAB's letters are still being revealed, and shows its last letter after they are.
        {"WordAnimate",
         [this] {
             game.Spell("CAB");
             // The tiles are read while CAB is under way and their points kept, so that BLACK can
             // be dragged by position as soon as the quarter second is over.
             const std::vector<view::Target> tiles = view::Tiles();
             game.Wait(0.25);
             std::vector<Vec2> black;
             for (const char letter : std::string_view("BLACK")) {
                 black.push_back(std::ranges::find(tiles, std::string(1, letter), &view::Target::name)->point);
             }
             game.Drag(black);
         },
         [] { return OnBoard("BLACK") == "BLACK"; }},
        // The basic hint's glow ball lands first, while the rocket's volley is still on its way.
        {"Hint",
         [this] {
             User().AddCurrency(1, RocketHint);
             User().AddCurrency(1, BasicHint);
             game.Tap("Rocket");
             game.Tap("Hint");
         },
         [] { return Scene().flights->Children().empty(); }},
    };
    for (const auto& [request, start, landed] : cases) {
        SCOPED_TRACE(request);
        Open();
        start();
        // Checks every frame until the last landing, since a request released with the first of
        // two flights would be missed only in the frames between. The cap of 300 frames ends the
        // test if a flight does not land.
        for (int frame = 0; !landed(); ++frame) {
            ASSERT_LT(frame, 300);
            ASSERT_TRUE(IsHeld(request)) << "frame " << frame;
            game.Step();
        }
        game.Wait(0.5);
        EXPECT_FALSE(IsHeld(request));
    }
}

TEST_F(Words, AWordBelowTheMinimumLengthIsToldSo) {
    Open({.level = 52});
    EXPECT_EQ(Scene().MinLetterText->text, "3");
    const auto& others = State().Puzzle->OtherWords;
    // Takes a 3-letter word that the puzzle itself lists among its other words, so it is turned
    // down for its length and not for being unknown.
    const auto tooShort = std::ranges::find(others, 3, Count<std::string>);
    ASSERT_NE(tooShort, others.end());
    Play(*tooShort);
    EXPECT_TRUE(game.Shows("No 3-letter words"));
    EXPECT_THAT(State().OtherFoundWords, IsEmpty());
}

TEST_F(Words, AWordInAListUncoversALetterOfAnother) {
    Open({.level = 14});
    Play("LADY");
    EXPECT_EQ(OnBoard("LADY"), "LADY");
    // LADY's own letters do not count as hinted, so the one cell found here belongs to another
    // word.
    EXPECT_EQ(HintedCells(), 1);
    SolveLevel(game);
}

TEST_F(Words, AQuitInMidLevelLosesNothing) {
    Open();
    Play("BACK");
    Play("BALK");
    // The restart comes right after the tap, so the hinted cell must come from what was saved and
    // not from the end of the hint's animation.
    game.Tap("Hint");
    game.Restart();
    OpenPuzzle(game);
    EXPECT_EQ(OnBoard("BACK"), "BACK");
    EXPECT_EQ(HintedCells(), 1);
    EXPECT_EQ(Scene().FoundLabel->text, "1");
    EXPECT_GT(State().TimeSpentMS, 4000);
}

TEST_F(Words, LettersThatLandBehindAListAreNotLost) {
    Open();
    game.Tap("Hint");
    // Opens a list over the board just after the hint was tapped. Its letter must be in its cell a
    // second later even though the board was covered.
    game.Tap("Loot");
    game.Wait(1);
    EXPECT_EQ(HintedCells(), 1);
    game.Tap("Close");

    game.Spell("BACK");
    game.Tap("Bonus");
    game.Wait(1);
    EXPECT_EQ(OnBoard("BACK"), "BACK");
}

TEST_F(Words, TheDictionaryOpensOnTheWordTappedAndStepsThroughTheRest) {
    Open();
    game.Tap("Dictionary");
    EXPECT_TRUE(Scene().dictionary->NoWordsFoundState->IsActive());
    game.Tap("Close");

    for (const char* word : {"BLACK", "CAB", "BALK"}) Play(word);
    const auto shown = [] { return Scene().dictionary->DictionaryWord->text; };
    TapCell("BLACK", 0);  // It is CAB's last letter too.
    game.Wait(0.5);
    // The cell belongs to BLACK and CAB, and the dictionary opens on CAB, which was found later.
    // That is the last of the board's words, so there is no Next, and Previous leads to BLACK.
    EXPECT_EQ(shown(), "cab");
    EXPECT_TRUE(game.Shows("1. (noun)"));
    EXPECT_FALSE(game.CanTap("Next"));
    game.Tap("Previous");
    EXPECT_EQ(shown(), "black");
    game.Tap("Close");

    game.Tap("Bonus");
    game.Tap("BALK");
    EXPECT_EQ(shown(), "balk");
    Scene().dictionary->SetupDictionary({"zzz"}, "");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("no definition"));
}

TEST_F(Hints, EachIsPaidFromTheDaysGiftThenTheStockThenGemsAndThenOpensTheStore) {
    struct Case {
        const char* button;
        CurrencyType stock;
        bool UserState::*daily;
        int price;
    };
    for (const Case& hint : {Case{"Hint", BasicHint, &UserState::HasDailyBasicHint, 25},
                             Case{"Rocket", RocketHint, &UserState::HasDailyRocketHint, 75},
                             Case{"Bullseye", BullseyeHint, &UserState::HasDailyBullseyeHint, 40}}) {
        SCOPED_TRACE(hint.button);
        // With a price of 25 the player starts with 49: the gift leaves a stock of 1 and 49 bucks,
        // the stock leaves 0 and 49, and the purchase leaves 0 and 24. The fourth tap is then one
        // buck short and opens the store.
        Open({.level = 900, .bucks = 2 * hint.price - 1});
        User().*hint.daily = true;
        User().AddCurrency(1, hint.stock);

        for (const auto& [stock, bucks] :
             {std::pair(1, 2 * hint.price - 1), {0, 2 * hint.price - 1}, {0, hint.price - 1}}) {
            const int before = HintedCells();
            game.Tap(hint.button);
            // The bullseye waits for a target, so it takes a second tap before it is used and paid
            // for.
            if (hint.stock == BullseyeHint) game.Tap("Pick");
            game.Wait(4);
            EXPECT_GT(HintedCells(), before);
            EXPECT_EQ(Balance(hint.stock), stock);
            EXPECT_EQ(Balance(Buck), bucks);
        }
        game.Tap(hint.button);
        game.Wait(1);
        EXPECT_TRUE(Heard("PowerUseFail"));
        EXPECT_THAT(view::Tiles(), IsEmpty());
        EXPECT_EQ(Balance(Buck), hint.price - 1);
        // Resets the level between cases, so that the next kind of hint again has covered letters
        // to open.
        game.RestartWith([] { User().ResetCurrentLevel(); });
    }
}

TEST_F(Hints, AimingBlocksOtherSpendingAndCancellingIsFree) {
    Open();
    game.Tap("Bullseye");
    game.Wait(0.5);
    for (const char* button : {"Hint", "Rocket", "Gems"}) EXPECT_FALSE(game.CanTap(button)) << button;
    game.Tap("Cancel");
    EXPECT_EQ(Balance(Buck), 85);

    game.Tap("Bullseye");
    TapCell("CAB", 2);
    // CAB's last letter is also BLACK's first, and the shared cell is stored once, under BLACK as
    // word 4, letter 0.
    EXPECT_THAT(State().HintIndexes, ElementsAre(LetterIndex{4, 0}));
}

TEST_F(Hints, ThoseFromFishPlayThemselvesAndSpareTheDaysGift) {
    Become(game, {});
    User().HasDailyBasicHint = true;
    // These hints are used up on opening. The day's gift and the balance are compared afterwards,
    // so neither may have paid for the 3 cells.
    User().CurrentProgressionLevel()->FreeFishHints = 3;
    OpenPuzzle(game);
    game.Wait(1.5);
    EXPECT_EQ(HintedCells(), 3);
    EXPECT_TRUE(User().HasDailyBasicHint);
    EXPECT_EQ(Balance(Buck), 85);
}

TEST_F(Hints, NoneCanBeBoughtOnceEveryLetterShows) {
    // 1000 bucks pay for 40 basic hints at 25 each, so that the loop ends when the letters run out
    // and not the money.
    Open({.level = 2, .bucks = 1000});
    while (State().CanBuyHint()) game.Tap("Hint");
    for (const char* button : {"Hint", "Rocket", "Bullseye"}) EXPECT_FALSE(game.CanTap(button)) << button;
}

TEST_F(LevelEnd, WordsSpelledWhileOthersFlyEndTheLevelWhichGoesOnByItself) {
    Open();
    // Spells the remaining words without letting the letters of one land before the next, so the
    // level is completed while some are still flying.
    SpellTheRest();
    game.Await(OverlayType::FeedFishOverlay);
    game.Wait(0.5);
    EXPECT_FALSE(game.Shows("Level 24"));
    EXPECT_THAT(view::Tiles(), IsEmpty());
    game.Tap("Continue");
    game.Await(WindowType::MainMenuScene);
    EXPECT_EQ(User().CurrentLevelNumber(), 25);
    EXPECT_GT(Balance(Shell), 1240);
    // Equal totals mean that no shells are still held back for a reward animation.
    EXPECT_EQ(Balance(Shell), User().GetAllCurrency(Shell));
}

TEST_F(LevelEnd, TheStoreIsNotOpenedOverItAndOneThatIsOpenIsWaitedFor) {
    const auto isStoreOpen = [] { return !Scene().Object().FindAllBelow<IAPScreen>().empty(); };
    const struct {
        const char* name;
        std::function<void()> tap;
        bool opens;
    } cases[] = {
        {"the header's Gems", [this] { game.Tap("Gems"); }, false},
        {"a hint not paid for", [this] { game.Tap("Rocket"); }, false},
        {"the ad-free purchase", [] { Scene().DoShowAdFree(); }, true},
    };
    for (const auto& [name, tap, opens] : cases) {
        SCOPED_TRACE(name);
        // With no bucks the rocket cannot be paid for, which in mid-level opens the store. After
        // the last word neither it nor the header's Gems does, while the ad-free purchase still
        // opens one and holds the level's end back.
        Open({.bucks = 0});
        SpellTheRest();
        tap();
        game.Wait(0.1);
        EXPECT_EQ(isStoreOpen(), opens);
        if (opens) {
            game.Wait(6);
            EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
            // The purchase is declined, then its notice and the store are closed.
            for (const char* button : {"StoreCancel", "Close", "Close"}) game.Tap(button);
        }
        game.Await(OverlayType::FeedFishOverlay);
        EXPECT_FALSE(isStoreOpen());
        game.Tap("Continue");
        game.Await(WindowType::MainMenuScene);
    }
}

TEST_F(LevelEnd, LeavingDuringTheLastWordLosesNoReward) {
    Open();
    // Leaves a reward of 100 waiting, so the 85 bucks must become at least 185. The coins are read
    // before leaving, while the puzzle is still open.
    User().AccumulatedPuzzleClusterRewards.emplace_back(Reward::Type::Buck, 100);
    const int coins = State().Puzzle->CoinsForCompletion();
    SpellTheRest();
    game.Tap("Back");
    game.Await(WindowType::MainMenuScene);
    EXPECT_EQ(User().CurrentLevelNumber(), 25);
    EXPECT_GE(Balance(Shell), 1240 + coins);
    EXPECT_GE(Balance(Buck), 185);
    // Leaving cuts the animations off before they can finish, so their requests have to be closed
    // along with the scene.
    for (const char* request : {"WordAnimate", "LevelEnd", "PuzzleAnim"}) {
        EXPECT_FALSE(IsHeld(request)) << request;
    }
}

TEST_F(LevelEnd, ADailyPuzzleShowsItsWordRewardsAndReturnsToTheMenu) {
    Become(game, {});
    OpenPuzzle(game, DailyPuzzleManager::GetTodaysDailyPuzzle(User().UserStats));
    EXPECT_TRUE(game.Shows("Daily Puzzle"));
    User().AccumulatedPuzzleClusterRewards.emplace_back(Reward::Type::Buck, 100);
    SolveLevel(game);
    // The 100 are still pending when the level is solved, and are paid by the time the menu is
    // back. The current level stays 24, since a daily puzzle does not advance it.
    EXPECT_EQ(Balance(Buck), 85);
    game.Await(WindowType::MainMenuScene);
    EXPECT_GE(Balance(Buck), 185);
    EXPECT_EQ(User().CurrentLevelNumber(), 24);
}

TEST_F(LevelEnd, AReplayGoesOnOnceToTheCurrentLevel) {
    Become(game, {});
    OpenPuzzle(game, PuzzleManager::GetPuzzleWithIndex(2));
    SolveLevel(game);
    game.Tap("Continue");
    // Acts as a second press right after the first. It must not move the player on twice: level 24
    // opens, and the replayed puzzle is no longer kept as the current one.
    Scene().OnCompleteButton();
    game.Wait(1);
    EXPECT_EQ(State().Puzzle->PuzzleNumber(), 24);
    EXPECT_EQ(UXState::Instance->CurrentPuzzle, nullptr);
}

TEST_F(LevelEnd, AReplayWaitsOnItsPanelForContinue) {
    Become(game, {});
    OpenPuzzle(game, PuzzleManager::GetPuzzleWithIndex(2));
    SolveLevel(game);
    // Ten seconds without a tap must not carry a replay past its panel.
    game.Wait(10);
    EXPECT_EQ(game.Window(), WindowType::PuzzleScene);
    EXPECT_TRUE(game.CanTap("Continue"));
}

TEST_F(LevelEnd, OldGemsFillTheirBarUpToTheCap) {
    Open({.level = 2});
    // 97 and the pending 3 reach the cap of 100 exactly. Both figures are awaited in turn, so the
    // bar has to show the old value before it fills.
    User().Gems.currency = 97;
    User().AccumulatedPuzzleClusterRewards.emplace_back(Reward::Type::Gem, 3);
    SolveLevel(game);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("97/100"); }));
    EXPECT_TRUE(game.WaitUntil([&] { return game.Shows("100/100"); }));
}

TEST_F(LevelEnd, TheNextLevelWaitsBehindItsAdvert) {
    Open({.level = 60, .adFree = false});
    SolveLevel(game);
    // Asks for the puzzle screen again with level 61 next. While the advert shows, the wheel must
    // stay without letters; solving the level afterwards brings the player to 62.
    UI().ShowScreen(WindowType::PuzzleScene);
    ASSERT_TRUE(game.WaitUntil([] { return OrvAdsManager::Instance->IsShowingAd(); }));
    game.Wait(1);
    EXPECT_THAT(Scene().Wheel().AllLetters(), IsEmpty());
    SolveLevel(game);
    EXPECT_EQ(User().CurrentLevelNumber(), 62);
}

}  // namespace
}  // namespace quenzel::test
