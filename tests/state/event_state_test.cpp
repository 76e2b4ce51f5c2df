/*
 * Checks the running and the saved state of events through the player's one UserEventState: its
 * start and end, node puzzles, stamina and JSON form. The tests call its methods, move the clock
 * by hand and compare either fields or the exact text that AsJSONObject gives. A restart in the
 * middle of a test proves that a value was saved and not just held in memory. Parsing is tried on
 * separate states built from strings, which leaves the player's own as it was.
 */
#include "state/events/puzzle_map.h"
#include "state/events/user_event_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "support/features_test.h"

namespace quenzel::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

class EventStateTest : public FeaturesTest {
protected:
    static UserEventState& Events() { return *User().UserEventState; }

    // Builds a state of its own from the text and writes it out again. Text that comes back
    // unchanged therefore had its keys read, kept and put in the same order.
    static std::string Reread(std::string_view saved) {
        return WriteJson(UserEventState(User(), Json::parse(saved)).AsJSONObject());
    }

    const EventId regatta{"Regatta"};
    const EventId tide{"Tide"};
};

TEST_F(EventStateTest, MapEventKeepsItsPlaceAcrossARestartAndEndsForGood) {
    Events().StartEvent(regatta);
    Events().StartEvent(regatta);
    EXPECT_THAT(log.warnings, Contains("Starting event but already started"));
    EXPECT_EQ(Events().GetActiveEventFishGrandPrize()->Id, "Guppy");

    const Puzzle* puzzle = Events().CurrentEventLevel->Puzzle;
    Events().CurrentEventLevel->RegisterWord(puzzle->Targets[0], false);
    Events().IsNodeTimerLocked = true;
    Events().SetNodeTimerAmount(500);
    SaveAndRestart();
    EXPECT_EQ(Events().CurrentEventLevel->FoundWordsCount(), 1);
    EXPECT_EQ(Events().NodeUnlockedTimeLeft(), 500);

    const int coins = User().Coins.currency;
    User().AddCurrency(3, CurrencyType::Coin);
    // The three coins just added pay for the skip, so the balance ends where it began, and the
    // saved "UT" drops to 0.
    Events().BuyNodeTimerSkip(3);
    EXPECT_EQ(User().Coins.currency, coins);
    EXPECT_EQ(Events().AsJSONObject()["E"]["UT"], 0);

    // Empties the reports gathered so far, so that the names taken below come from EndEvent alone.
    reports.Take();
    Events().EndEvent(true);
    EXPECT_THAT(reports.TakeNames(), ElementsAre("eventWon"));
    SaveAndRestart();
    // The whole "E" object is gone, not just its values: what remains of a finished event is its
    // id under "C".
    EXPECT_EQ(WriteJson(Events().AsJSONObject()), R"({"C":["Regatta"]})");
    EXPECT_THAT(User().UserStats.WonEvents, ElementsAre(regatta));
}

TEST_F(EventStateTest, NodePuzzleMovesOnWithLossesAndTheOffset) {
    const PuzzleMap& map = *PuzzleManager::GetMapWithEventId(regatta);
    const PuzzleList& group = PuzzleManager::GetPuzzleGroup(PuzzleGroupId::Daily);
    EXPECT_EQ(map.GetRandomPuzzleForNode(0, 7, 1), &group[1 % Count(group)]);
    // 2 + (Count + 7) + 1 is Count + 10, which wraps round to 10 % Count, so a long run of losses
    // cannot index past the group's end.
    EXPECT_EQ(map.GetRandomPuzzleForNode(2, Count(group) + 7, 1), &group[10 % Count(group)]);
    EXPECT_EQ(map.GetRandomPuzzleForNode(3, 0, 0), nullptr);
    EXPECT_EQ(map.GetPuzzleCount(), 2);
}

TEST_F(EventStateTest, AFinishedNodeWithoutAnOpponentIsWonAndTheMapMovesOn) {
    Events().StartEvent(regatta);
    FindAllWords(*Events().CurrentEventLevel);
    EXPECT_TRUE(User().PuzzleIsComplete(Events().CurrentEventLevel));
    EXPECT_EQ(Events().CurrentCampaignProgress, 1);
    EXPECT_EQ(Events().NumLosses, 0);
}

TEST_F(EventStateTest, AnEndedEventLeavesNoLevelAndNoRematchBehind) {
    Events().StartEvent(regatta);
    // Set by hand, so that EndEvent has something to clear.
    Events().RematchState = RematchState::SeenTooltip;
    Events().EndEvent(false);
    EXPECT_FALSE(Events().CurrentEventLevel);
    EXPECT_EQ(Events().RematchState, RematchState::None);
}

TEST_F(EventStateTest, StaminaComesBackPointByPoint) {
    Events().StartEvent(tide);
    // With stamina full no point is due, which is written as MaxInt. Five spent points take 500
    // seconds, or 100 for one.
    EXPECT_EQ(Events().NextStaminaTime, MaxInt);
    for (int play = 0; play < 5; ++play) EXPECT_TRUE(Events().TrySpendStamina());
    EXPECT_FALSE(Events().TrySpendStamina());
    EXPECT_EQ(Events().TimeUntilFullStamina(), 500);

    // 350 seconds give back three points and leave 50 of the 100 for the next, across a restart
    // too. The 5000 seconds skipped further down would be worth 50 points but stop at the full
    // five.
    Clock::Get().Skip(350);
    SaveAndRestart();
    EXPECT_EQ(Events().EventStamina.Currency(), 3);
    EXPECT_EQ(Events().NextStaminaTime, Now() + 50);
    Clock::Get().Skip(5000);
    Events().UpdateEvent();
    EXPECT_EQ(Events().EventStamina.Currency(), 5);

    Events().EventPrizeProgress = 19;
    EXPECT_EQ(Events().GetPrizeTierNumber(), 1);
}

TEST_F(EventStateTest, SavedFormIsExactAndForgiving) {
    const std::string running =
        R"({"E":{"ET":9,"Id":"Tide","CCP":0,"EPP":12,"SPI":-1,"TL":true,"UT":2147483000,"IV":true,"NS":false,"RS":2,)"
        R"("EC":2,"NST":2147483001,"RPO":4,"NL":1,"LNPD":5,"ERD":6,"NESF":true},"C":["Regatta"]})";
    EXPECT_EQ(Reread(running), running);
    EXPECT_EQ(Reread("{}"), "{}");
    // Tide is both running and completed here, and completed wins. The unknown "Gone" drops out of
    // the list without taking Tide with it.
    EXPECT_EQ(Reread(R"({"E": {"Id": "Tide"}, "C": ["Gone", "Tide"]})"), R"({"C":["Tide"]})");
    EXPECT_THAT(Reread(R"({"E": {"Id": "Regatta"}})"), testing::HasSubstr("CCL"));
    EXPECT_EQ(Reread(R"({"E": {"Id": "Gone"}, "C": ["Tide"]})"), R"({"C":["Tide"]})");
    // "Gone" stands above once in a "C" list and once as the running "Id", and a single error is
    // expected for the two.
    EXPECT_THAT(TakeErrors(), ElementsAre("Unknown event in the saved game: Gone"));
}

TEST_F(EventStateTest, AnUnknownRematchStateReadsAsNone) {
    const std::pair<const char*, RematchState> cases[] = {
        {"3", RematchState::AcknowledgedRematch}, {"4", RematchState::None}, {"-1", RematchState::None}};
    for (const auto& [saved, read] : cases) {
        const UserEventState events(User(), Json::parse(R"({"E": {"Id": "Tide", "RS": )" + std::string(saved) + "}}"));
        EXPECT_EQ(events.RematchState, read) << saved;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(R"(A saved event holds the unknown "RS" 4 and is read without it)",
                                          R"(A saved event holds the unknown "RS" -1 and is read without it)"));
}

TEST(NodeTimerSkipCost, IsRoundedUpAndAtLeastOne) {
    // The price of 10 is for an hour: 3601 seconds come to 10.003 and cost 11, 10801 come to
    // 30.003 and cost 31, and no time left still costs 1.
    for (const auto& [seconds, cost] : {std::pair{0, 1}, {3600, 10}, {3601, 11}, {10'801, 31}}) {
        EXPECT_EQ(NodeTimerSkipCost(10, seconds), cost) << seconds;
    }
}

}  // namespace
}  // namespace quenzel::test
