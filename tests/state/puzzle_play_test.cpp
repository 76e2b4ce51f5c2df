/*
 * Plays puzzles word by word and checks the verdicts, hints, rewards and what a restart brings
 * back. A level or a match is held by the player, judged through SubmitWord, and handed to
 * PuzzleIsComplete, which pays for it once and moves the player on. Some tests build a
 * UserPuzzleState of their own from a Puzzle instead, to try rules without a player's progress in
 * the way. Currency just won may be hidden at first, so balances are read from the shown amount,
 * the hidden one or the save, as each check needs.
 */
#include "base/text.h"
#include "engine/resources/assets.h"
#include "state/events/user_event_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "support/state_test.h"

namespace quenzel::test {
namespace {

using enum SubmitWordResultType;
using testing::ElementsAre;
using testing::IsEmpty;

class PuzzlePlayTest : public StateTest {
protected:
    static UserPuzzleState& Level() { return *User().currentProgressionLevel; }
    // Needs a running event with a level: before StartEvent, or after the event has ended, there
    // is nothing here to dereference.
    static UserPuzzleState& Match() { return *User().UserEventState->CurrentEventLevel; }

    static void ExpectResults(UserPuzzleState& state,
                              std::initializer_list<std::pair<const char*, SubmitWordResultType>> plays) {
        // The plays build on one another, so their order counts: a word has to be accepted once
        // before it can be a duplicate. Names are compared so that a failure prints words and not
        // numbers.
        for (const auto& [word, result] : plays) {
            EXPECT_EQ(NameOf(state.SubmitWord(word).ResultType), NameOf(result)) << word;
        }
    }
};

TEST_F(PuzzlePlayTest, TheFirstLevelTakesItsWordsInOrderAndIsRestoredAsFinished) {
    // ACT is a target too, but it is refused until CAT has been found.
    ExpectResults(Level(), {{"ACT", InvalidWord}, {"C", InvalidWord}, {"CAT", NewTargetWord}, {"CAT", DupeTargetWord}});
    Restart();
    ExpectResults(Level(), {{"ACT", NewTargetWord}, {"ACT", DupeTargetWord}});
    Restart();
    EXPECT_TRUE(Level().IsComplete);
    EXPECT_TRUE(User().PuzzleIsComplete(User().currentProgressionLevel));
    // A new player's 100 shells and 15 for this level.
    EXPECT_EQ(User().Shells.AllCurrency(), 115);
}

TEST_F(PuzzlePlayTest, AFirstPuzzleOfOneWordThatNoEventNamesIsJudgedWithoutASecondWord) {
    const std::string puzzles = Assets::Get().Read("puzzles/rules.json");
    const char* daily = R"({"Id": "Daily")";
    // Puts one more group in front of the daily one by replacing text in the rules. Its puzzle
    // reads as letters, target words and bonus words, divided by colons.
    ReplaceAsset("puzzles/rules.json",
                 ReplaceAll(puzzles, daily,
                            R"({"Id": "DolphinStart", "Puzzles": [{"P": "C.A.T:CAT:ACT"}]}, )" + std::string(daily)));
    Restart();
    const Puzzle& lone = PuzzleManager::GetPuzzleGroup(PuzzleGroupId::DolphinStart).at(0);
    UserPuzzleState state(lone);
    // ACT is listed as a bonus word and still refused, since this puzzle takes its words in order.
    // CAT is both first and last, so no next word may be looked up after it.
    ExpectResults(state, {{"ACT", InvalidWord}, {"CAT", NewTargetWord}, {"CAT", DupeTargetWord}});
    EXPECT_TRUE(state.IsComplete);
    EXPECT_TRUE(UserPuzzleState(lone, state.AsJSONObject()).IsComplete);
}

TEST_F(PuzzlePlayTest, EveryKindOfWordIsJudged) {
    User().SetCurrentLevel(3);
    ExpectResults(Level(), {{"", EmptyWord},
                            {"C", SingleLetter},
                            {"cats", InvalidWord},
                            {"CAT", WordTooShort},
                            {"CAST", NewBonusWord},
                            {"CAST", DupeBonusWord},
                            {"SCAT", NewTargetWord},
                            {"SCAT", DupeTargetWord}});
    // Found words come back in lower case, though "cats" in lower case was refused above. Refused
    // and repeated words leave the two counters below at one.
    EXPECT_THAT(Level().GetAllFoundWords(), ElementsAre("cast", "scat"));
    EXPECT_EQ(User().UserStats.TargetWordsSubmitted, 1);
    EXPECT_EQ(User().UserStats.BonusWordsSubmitted, 1);
}

TEST_F(PuzzlePlayTest, ALevelIsPlayedHintedQuitRestoredAndPaid) {
    FinishLevels(1);
    EXPECT_EQ(Level().SubmitWord("CAST").reward, Reward(Reward::Type::Buck, 3));
    EXPECT_FALSE(Level().SubmitWord("CAT").reward);
    Level().SubmitWord("SAT");
    // Saved as whole seconds and cut, not rounded: 1999 ms become "TSMS":1.
    Level().TimeSpentMS = 1999;
    EXPECT_TRUE(Level().BuyBullseyeHint(false, false, {1, 2}));
    Restart();
    EXPECT_EQ(WriteJson(Level().AsJSONObject()),
              R"({"IsC":false,"IsR":false,"W":["CAT","CAST","SAT"],"H":[[1,2]],)"
              R"("R":[{"T":"Buck","N":3},{"T":"Shell","N":2}],"TSMS":1,"FH":0,"HF":0,"YS":0,"OS":0,"PT":true,)"
              R"("SPC":"C.A.T.S:CAT_ACT_CAST:SAT_CATS CAT:0,0,H_ACT:1,0,V_CAST:0,0,V"})");

    // Held in a local, because completing the level moves the player, and currentProgressionLevel
    // with it, on to the next.
    const auto finished = User().currentProgressionLevel;
    finished->SubmitWord("ACT");
    EXPECT_THAT(finished->HintIndexes, IsEmpty());
    EXPECT_TRUE(User().PuzzleIsComplete(finished));
    EXPECT_FALSE(User().PuzzleIsComplete(finished));
    // The shown balance still lacks what was just won, while the save already has it: 18 shells
    // for the level and 2 from a word.
    EXPECT_EQ(User().Shells.Currency(), 115);
    EXPECT_EQ(Saved()["CC"]["SH"], 115 + 18 + 2);
    // 20 bucks went on the bullseye hint and 3 came back for CAST.
    EXPECT_EQ(Saved()["CC"]["BX"], 200 - 20 + 3);
    EXPECT_EQ(Saved()["L"], 2);
    EXPECT_EQ(Saved()["AdState"]["PLR"], Json::array({5}));
    EXPECT_EQ(Ux().ClusterRewardsEarned, finished->EarnedRewards);
    EXPECT_EQ(Tanks().Fish[0]->CollectsSinceLastGrowth, 2);
}

TEST_F(PuzzlePlayTest, TheLastLevelEndsTheGameAndPaysOnce) {
    FinishLevels(4);
    const int shells = User().Shells.AllCurrency();
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(User().IsComplete());
        EXPECT_FALSE(User().PuzzleIsComplete(User().currentProgressionLevel));
        // Index 3 is the last of four levels. Asking for it again after the end must not pay a
        // second time, in this run or after a restart.
        EXPECT_FALSE(User().PuzzleIsComplete(User().GetOrCreatePuzzleState(*PuzzleManager::GetPuzzleWithIndex(3))));
        Restart();
    }
    EXPECT_EQ(User().Shells.AllCurrency(), shells);
    EXPECT_EQ(User().CurrentProgressionLevelIndex, 4);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(PuzzlePlayTest, HintsArePaidWithFishThenTheDaysHintThenChargesOrBucks) {
    User().SetCurrentLevel(2);
    User().TryHintRefresh();
    // One hint from a fish, then the day's own: the first two hints use these up in that order and
    // leave the two charges alone.
    Level().FreeFishHints = 1;
    EXPECT_EQ(Level().BuyBasicHint(true, true), (LetterIndex{0, 2}));
    EXPECT_TRUE(User().HasDailyBasicHint);
    EXPECT_EQ(Level().BuyBasicHint(true, true), (LetterIndex{1, 0}));
    EXPECT_FALSE(User().HasDailyBasicHint);
    EXPECT_EQ(User().BasicHints.Currency(), 2);

    Level().BuyBasicHint(false, true);
    EXPECT_EQ(User().BasicHints.Currency(), 1);
    EXPECT_EQ(Level().BuyRocketHint(false, false).size(), 2u);
    EXPECT_EQ(User().Bucks.Currency(), 170);
    EXPECT_EQ(User().UserStats.TotalBasicHintsUsed, 3);

    while (Level().CanBuyHint()) Level().BuyBasicHint(true, false);
    // Three basic hints, two cells from the rocket and two from the loop. Those of the loop cost
    // no bucks, and the refused ones below charge nothing either, so the balance stays at 170.
    EXPECT_EQ(Level().NumHints(), 7);
    EXPECT_FALSE(Level().BuyBasicHint(false, false));
    EXPECT_THAT(Level().BuyRocketHint(false, false), IsEmpty());
    for (const LetterIndex letter : {LetterIndex{0, 0}, {0, 4}, {2, 0}}) {
        EXPECT_FALSE(Level().BuyBullseyeHint(false, false, letter));
    }
    EXPECT_EQ(User().Bucks.Currency(), 170);
}

TEST_F(PuzzlePlayTest, HintsNeverRevealACellTwiceAndFavourOuterConsonants) {
    std::array<int, 4> hitsOnCats{};
    for (int round = 0; round < 300; ++round) {
        UserPuzzleState crossword(*PuzzleManager::GetPuzzleWithIndex(1));
        crossword.RegisterWord("ACT", false);
        while (crossword.CanBuyHint()) crossword.AddRocketHints(true);
        // The three words cover eight cells, as CAT shares one with ACT and one with CAST. ACT
        // uncovers three, and the hints must then reveal the other five, one time each.
        ASSERT_EQ(crossword.NumHints(), 5);

        UserPuzzleState list(*PuzzleManager::GetPuzzleWithIndex(3));
        list.RegisterWord("SCAT", false);
        // With SCAT found only CATS is left, so the letter's index tells which of C, A, T and S
        // was chosen first.
        ++hitsOnCats[list.AddRandomHint(false)->letter];
        while (list.AddRandomHint(false)) continue;
        // Three of four letters: in a word list the hints stop short of giving the whole word.
        ASSERT_EQ(list.NumHints(), 3);
    }
    EXPECT_GT(std::min(hitsOnCats[0], hitsOnCats[3]), 2 * hitsOnCats[2]);
    EXPECT_GT(hitsOnCats[2], 2 * hitsOnCats[1]);
}

TEST_F(PuzzlePlayTest, AMatchPassesTheTurnScoresFishAndSurvivesARestart) {
    User().UserEventState->StartEvent(EventId("Regatta"));
    EXPECT_EQ(Match().Opponent->name, "Rival");
    EXPECT_EQ(Match().BoardFishCoordinates, (UserPuzzleState::FishCells{{0, {0, 3}}}));
    EXPECT_THAT(Match().HintIndexes, ElementsAre(LetterIndex{2, 0}));
    EXPECT_EQ(Match().BuyRocketHint(false, true).size(), 1u);

    // The same CAST is accepted further down, once CAT has been played and the turn has passed.
    ExpectResults(Match(), {{"CAST", InvalidWord}, {"CAT", NewTargetWord}});
    Match().UpdateBoardFishCoordinates();
    User().SaveState();
    // The whole JSON is compared across the restart, so a field that was written but not read back
    // would show.
    const Json before = Match().AsJSONObject();
    Restart();
    EXPECT_EQ(Match().AsJSONObject(), before);
    EXPECT_EQ(Match().OpponentFishCoordinates.size(), 2u);

    EXPECT_FALSE(Match().isPlayersTurn);
    ExpectResults(Match(), {{"SAT", NewBonusWord}, {"ACT", NewTargetWord}, {"CAST", NewTargetWord}});
    EXPECT_THAT(Match().EarnedRewards, IsEmpty());
    EXPECT_EQ(Match().Score, 1);
    EXPECT_TRUE(Ux().WasLastNodeWin);

    User().PuzzleIsComplete(User().UserEventState->CurrentEventLevel);
    EXPECT_EQ(User().Bucks.hiddenCurrency, 6);
    Clock::Get().Skip(2 * Hour);
    EXPECT_FALSE(User().CheckEventCompletion()) << "An unopened treasure holds the event open";
    EXPECT_EQ(User().OnOpenCampaignTreasure().size(), 1u);
    Restart();
    EXPECT_EQ(Tanks().NumberOfFish(), 2);
    EXPECT_FALSE(Match().HasStarted());
    EXPECT_EQ(Match().Opponent->name, "Boss");

    // The match against Boss has not been started, and handing it in like this counts as a loss.
    // After that nothing holds the event open any longer.
    User().OnCompleteCampaignLevel(Match());
    EXPECT_EQ(User().UserEventState->NumLosses, 1);
    EXPECT_TRUE(User().CheckEventCompletion());
    EXPECT_THAT(User().UserStats.ExpiredEvents, ElementsAre(EventId("Regatta")));
}

}  // namespace
}  // namespace quenzel::test
