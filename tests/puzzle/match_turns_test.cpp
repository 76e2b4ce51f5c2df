/*
 * Plays matches against an opponent who takes turns on the same board, from the choice of a word
 * to the result and the recorded loss. The tests start a match, fix fish, found words or scores
 * directly in the state, spell a word and wait until the input scrim lifts again. A spelled word
 * hands the turn to the opponent, so what can be checked after it depends on whether that wait
 * came first.
 */
#include <set>

#include "puzzle/turns/match_header.h"
#include "puzzle/turns/opponent_moves.h"
#include "services/store/iap_screen.h"
#include "state/events/user_event_state.h"
#include "support/puzzle_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;

/// The match's words, in order. The three nodes' opponents follow a script, play at random, and guess.
enum Word { Air, Car, Arch, Hair, Chair };

class MatchTurnsTest : public PuzzleTest {
protected:
    MatchTurnsTest() : PuzzleTest({.extraAssets = {DataPath("match")}}) { Become(game, {}); }

    void AwaitPlayersTurn() {
        ASSERT_TRUE(game.WaitUntil([] { return !Scene().inputScrim->IsActive(); }, 30));
    }

    /// Puts the opponent's first fish, worth 4, on a letter, and takes the others off the board.
    static void LayFish(Word word, int letter) {
        // The coordinates are replaced as a whole, which is what takes the other fish off. Fish 0
        // is the one laid, and its 4 points go to the opponent who finds the word.
        State().OpponentFish.at(0).Value = 4;
        State().OpponentFishCoordinates = {{0, State().Puzzle->TargetLocations()[word].LetterIndexPos(letter)}};
    }

    static std::set<int> Choices(const ShowsLetter& shows = [](LetterIndex) { return false; }) {
        std::set<int> moves;
        // Picking does not mark the word as found, so a hundred draws show the words the opponent
        // may choose with near certainty. The set is sorted in the order of Word, which
        // ElementsAre relies on.
        for (int i = 0; i < 100; ++i) moves.insert(PickOpponentMoveIndex(State(), shows));
        return moves;
    }
};

TEST_F(MatchTurnsTest, EachKindOfOpponentChoosesInItsOwnWay) {
    StartMatch(game, 0);
    LayFish(Hair, 1);
    EXPECT_THAT(Choices(), ElementsAre(Hair));
    // The script moves on to CHAIR after two found words, although the fish still lies in HAIR.
    State().FoundWords[Air] = State().FoundWords[Car] = true;
    EXPECT_THAT(Choices(), ElementsAre(Chair));

    State().Opponent->difficulty = "Easy";
    EXPECT_THAT(Choices(), ElementsAre(Arch, Hair, Chair));

    // Both guess from the fish on HAIR's second letter, which leaves ARCH and HAIR. When HAIR's
    // first letter shows, ARCH drops out, and with no fish left all three unfound words are
    // possible again.
    for (const char* guesser : {"Hard", "Unknown"}) {
        State().Opponent->difficulty = guesser;
        EXPECT_THAT(Choices(), ElementsAre(Arch, Hair));
        EXPECT_THAT(Choices([](LetterIndex letter) { return letter == LetterIndex{Hair, 0}; }), ElementsAre(Hair));
    }
    State().OpponentFishCoordinates.clear();
    EXPECT_THAT(Choices(), ElementsAre(Arch, Hair, Chair));
}

TEST_F(MatchTurnsTest, TheFirstMatchIsGuidedAndBothSidesScoreTheirFish) {
    User().HasSeenOpponentPuzzleFTUE = false;
    StartMatch(game, 0);
    game.Tap("Okay");
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Spell AIR to catch the"));
    TapCell("AIR", 1);
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Points"));

    // Laid before AIR is spelled, so that the opponent's scripted HAIR earns exactly the 4 checked
    // below.
    LayFish(Hair, 1);
    game.Spell("AIR");
    EXPECT_TRUE(view::Tiles().empty());
    AwaitPlayersTurn();
    const MatchHeader& header = *Scene().matchHeader;
    EXPECT_EQ(OnBoard("HAIR"), "HAIR");
    EXPECT_GE(State().Score, 2);
    EXPECT_EQ(header.YourScore->text->text, fmt::to_string(State().Score));
    EXPECT_EQ(header.OpponentScore->text->text, "4");
    for (const auto& [fish, cell] : State().BoardFishCoordinates) EXPECT_TRUE(Scene().board->CellAt(cell).Fish());
}

TEST_F(MatchTurnsTest, TheOpponentPlaysOnBehindAListAndAfterARestart) {
    StartMatch(game, 1);
    game.Spell("AIR");
    game.Tap("Loot");
    AwaitPlayersTurn();
    EXPECT_EQ(State().FoundWordsCount(), 2);
    EXPECT_EQ(Scene().matchHeader->YourScore->text->text, fmt::to_string(State().Score));
    game.Tap("Close");

    game.Spell(game.Unfound().front());
    // Quits right after the player's word, while the opponent still owes a turn. The reopened
    // match must play it: two words were found before, the player's is the third and the
    // opponent's the fourth.
    game.Restart();
    OpenPuzzle(game, User().UserEventState->CurrentEventLevel->Puzzle);
    AwaitPlayersTurn();
    EXPECT_EQ(State().FoundWordsCount(), 4);
}

TEST_F(MatchTurnsTest, ALostMatchEndsInItsResultAndThenTheMenu) {
    // Any overlay will do for the result.
    auto& overlays = UI().OverlayManager->OverlaysConfig;
    // Removes the configured result first, so that the one added is the sole match for its type.
    std::erase_if(overlays, [](const auto& config) { return config.overlayType == OverlayType::PostgameOverlay; });
    overlays.push_back({OverlayType::PostgameOverlay, UI().OverlayManager->OverlayForType(OverlayType::Bonus)});

    StartMatch(game, 2);
    // Puts the opponent far enough ahead that solving the rest of the board still loses the match.
    State().OpponentScore = 100;
    SolveLevel(game);
    game.Wait(10);
    game.Await(OverlayType::PostgameOverlay, 0);
    game.Tap("Okay");
    game.Await(WindowType::MainMenuScene);
    EXPECT_EQ(User().UserEventState->NumLosses, 1);
}

TEST_F(MatchTurnsTest, TheResultWaitsForAStoreThatIsOpenAndNoneOpensOverIt) {
    // The store is looked for in the scene itself because game.Overlay() does not report it: that
    // stays Unconfigured while a store is open.
    const auto isStoreOpen = [] { return !Scene().Object().FindAllBelow<IAPScreen>().empty(); };
    for (const bool openedOnTheirTurn : {true, false}) {
        SCOPED_TRACE(openedOnTheirTurn ? "a store opened on the opponent's turn" : "the header's Gems after the match");
        StartMatch(game, 1);
        // Three words are found already, so the opponent's word after AIR ends the match.
        for (const Word word : {Car, Arch, Hair}) State().FoundWords[word] = true;
        game.Spell("AIR");
        if (openedOnTheirTurn) game.Tap("Gems");
        ASSERT_TRUE(game.WaitUntil([] { return State().IsComplete; }, 30));
        if (openedOnTheirTurn) {
            game.Wait(5);
            EXPECT_TRUE(isStoreOpen());
            EXPECT_EQ(game.Overlay(), OverlayType::Unconfigured);
            game.Tap("Close");
        } else {
            game.Tap("Gems");
            EXPECT_FALSE(isStoreOpen());
        }
        game.Await(OverlayType::PostgameOverlay);
        EXPECT_FALSE(isStoreOpen());
        game.Tap("Continue");
        game.Await(WindowType::CampaignMap);
    }
}

TEST_F(MatchTurnsTest, LeavingForfeitsOnlyOnceConfirmed) {
    StartMatch(game, 0);
    game.Spell("AIR");
    game.Tap("Back");
    game.Tap("No");
    EXPECT_EQ(User().UserEventState->NumLosses, 0);
    game.Tap("Back");
    game.Tap("Yes");
    game.Await(WindowType::MainMenuScene);
    EXPECT_FALSE(UI().FrameRateManager.Requests().contains("FishSwim"));
    // The loss is read after a restart, so it must have been saved by then.
    game.Restart();
    EXPECT_EQ(User().UserEventState->NumLosses, 1);
}

}  // namespace
}  // namespace quenzel::test
