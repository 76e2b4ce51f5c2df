/*
 * Checks quests from the two forced ones at the start to the random draws that fill the slots
 * later. Game events such as a found word or spent bucks reach the player's
 * ObjectivesProgressManager, which advances its slots, and TryStartObjectives fills the slots that
 * are due. A slot goes from unassigned to in progress to accomplished, and after collecting or
 * lapsing it rests before the next quest. Most tests skip the opening by loading a saved state
 * that is already past it.
 */
#include "state/quests/objective_events.h"
#include "state/quests/objectives_progress_manager.h"
#include "support/features_test.h"

namespace quenzel::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class QuestsTest : public FeaturesTest {
protected:
    static ObjectivesProgressManager& Quests() { return *User().objectiveProgressManager; }
    static ObjectiveProgress& Slot() { return Quests().progresses.at(0); }
    // Tells whether this pass changed anything; false means that nothing was due.
    static bool Pass() { return Quests().TryStartObjectives(Now(), false); }

    static void Load(std::string_view saved) {
        // Replaces the manager and destroys the old one, so a reference taken from Slot() before
        // this call must not be used after it.
        User().objectiveProgressManager = std::make_unique<ObjectivesProgressManager>(User(), Json::parse(saved));
    }

    /// Past the forced quests, with this one in the first slot.
    static void Assign(std::string_view id) {
        // The second slot has its next available time at the largest int, so it stays empty and
        // cannot disturb the quest in the first.
        Load(R"({"ObjectivesStatus": 2, "COC": 2, "Progress": [{}, {"NAT": 2147483647}]})");
        Slot().StartObjective(Now(), *Design().ObjectiveForId(id), User().GetPredicateData());
    }
};

TEST_F(QuestsTest, ForcedQuestsComeOneByOneThenTheSlotsOpen) {
    GoToLevel(2);
    EXPECT_FALSE(Pass());
    GoToLevel(3);
    EXPECT_EQ(Quests().status, ObjectivesStatus::Unviewed);
    EXPECT_THAT(Quests().progresses, IsEmpty());

    // The event that brings the first quest counts for it.
    ObjectiveEvents::RegisterWordFound("CORAL", true);
    ObjectiveEvents::RegisterWordFound("REEF", false);
    ObjectiveEvents::RegisterHintUsed("Bonus");
    // Two of the three calls above count, which leaves the quest one short of the 3 it needs.
    EXPECT_EQ(Slot().progress, 2);
    EXPECT_THAT(Quests().GetUnseenProgresses(), ElementsAre(&Slot()));
    ObjectiveEvents::RegisterWordFound("OAR", true);
    EXPECT_EQ(Slot().status, ObjectiveStatus::Accomplished);
    EXPECT_EQ(Slot().progress, 3);

    Quests().CollectFinishedRewards(Slot());
    // Collected twice, paid once: the 7 bucks below are a single reward.
    Quests().CollectFinishedRewards(Slot());
    EXPECT_EQ(User().Bucks.hiddenCurrency, 7);
    EXPECT_EQ(Ux().ObjectiveCompleted->Id, "Bonus");

    EXPECT_TRUE(Pass());
    EXPECT_THAT(Quests().CurrentObjectives(), ElementsAre("TwoFish"));
    // Goes by the progress and not by the number of fish gained, and checks on each round that the
    // quest has not finished early.
    while (Slot().fishProgress.at(0) < 2) {
        EXPECT_EQ(Slot().status, ObjectiveStatus::InProgress);
        GainFish();
    }
    Quests().CollectFinishedRewards(Slot());
    EXPECT_THAT(Ux().ObjectiveRewards, ElementsAre(Reward(Reward::Type::Shell, 11)));
    Pass();
    EXPECT_EQ(Quests().CurrentObjectives().size(), 2u);
}

TEST_F(QuestsTest, DrawsAvoidSharedTagsRecentAndIneligibleQuests) {
    // The draw is random, so one pass proves little. In all twenty, Hurry must come with exactly
    // one of Spend and Hints, which share a tag.
    for (int draw = 0; draw < 20; ++draw) {
        Load(R"({"ObjectivesStatus": 2, "COC": 2})");
        Pass();
        EXPECT_THAT(Quests().CurrentObjectives(), UnorderedElementsAre("Hurry", AnyOf("Spend", "Hints")));
    }
    Load(R"({"ObjectivesStatus": 2, "COC": 2, "RCO": ["Hurry", "Spend"]})");
    Pass();
    EXPECT_THAT(Quests().CurrentObjectives(), ElementsAre("Hints"));
    // The drawn quest goes to the front of the list, and the oldest, Spend, falls off the end.
    EXPECT_THAT(Quests().recentlyCompletedObjectives, ElementsAre("Hints", "Hurry"));
}

TEST_F(QuestsTest, CollectingOrLapsingRestsTheSlot) {
    Assign("Spend");
    User().AddCurrency(500, CurrencyType::Buck);
    User().AddCurrency(-30, CurrencyType::Buck);
    // Gaining 500 bucks counts for nothing; spending 30 counts as 30.
    EXPECT_EQ(Slot().progress, 30);
    User().AddCurrency(-30, CurrencyType::Buck);
    Quests().CollectFinishedRewards(Slot());
    // A collected slot rests for 100 seconds: nothing starts at 99, and the next second opens it.
    Clock::Get().Skip(99);
    EXPECT_FALSE(Pass());
    Clock::Get().Skip(1);
    EXPECT_TRUE(Pass());

    Assign("Hurry");
    // The last second still counts: a word at 60 seconds advances the quest, while one at 61 finds
    // it lapsed.
    Clock::Get().Skip(60);
    ObjectiveEvents::RegisterWordFound("CORAL", false);
    EXPECT_EQ(Slot().progress, 1);
    Clock::Get().Skip(1);
    reports.Take();
    ObjectiveEvents::RegisterWordFound("CORAL", false);
    EXPECT_EQ(Slot().status, ObjectiveStatus::Unassigned);
    // The rest is counted from the event that found the quest lapsed, not from the moment its time
    // ran out.
    EXPECT_EQ(Slot().nextAvailableTime, Now() + 100);
    EXPECT_THAT(reports.TakeNames(), ElementsAre("objectiveFailed"));
}

TEST_F(QuestsTest, VariableAmountIsRoundedUpAndOutlivesARestart) {
    const struct {
        int value, boost, denomination, expected;
    } cases[] = {{37, 20, 5, 45}, {50, 0, 10, 50}, {50, 0, 0, 0}, {MaxInt, 100, 10, MaxInt}};
    // 37 with 20 percent more is 44.4, which goes up to the next multiple of 5, 45. A denomination
    // of 0 gives 0 instead of a division by zero, and doubling MaxInt stops at MaxInt instead of
    // overflowing.
    for (const auto& [value, boost, denomination, expected] : cases) {
        Objective objective;
        objective.VariableRequiredAmountKey = "V";
        objective.VariableRequiredAmountBoost = boost;
        objective.VariableRequiredAmountDenomination = denomination;
        EXPECT_EQ(objective.VariableAmountFor({{"V", value}}), expected);
    }

    while (User().UserTanksState.NumberOfFish() < 3) GainFish();
    Assign("Grow");
    SaveAndRestart();
    GainFish();
    // The progress takes in the three fish held at the start and the one gained since. The amount
    // required survives the restart and the new fish.
    EXPECT_EQ(Slot().progress, 4);
    EXPECT_EQ(Slot().Objective()->RequiredAmount, 10);
}

TEST_F(QuestsTest, SavedFormIsExactAndAnUnknownQuestCostsOnlyItsSlot) {
    Load(R"({"RCO": ["Gone"], "COC": "5", "ObjectivesStatus": 2, "Progress": [
        {"Status": 1, "ObjectiveId": "Gone", "Progress": 2.9, "FP": [1], "Required": 8},
        {"Status": 0, "ExpirationDate": 77, "NAT": 2147483647, "HST": false}]})");
    // The text "5" is read as a number, 2.9 is cut to 2, and missing keys are written with their
    // defaults. The unknown id is kept as it was until the next pass.
    EXPECT_EQ(WriteJson(Quests().AsJSONObject()),
              R"({"ObjectivesStatus":2,"Progress":[)"
              R"({"Status":1,"ObjectiveId":"Gone","Progress":2,"FP":[1],"Required":8,"NAT":0,"HST":true},)"
              R"({"Status":0,"ExpirationDate":77,"NAT":2147483647,"HST":false}],"COC":5,"RCO":["Gone"]})");
    EXPECT_FALSE(Slot().HasUnseenProgress());

    EXPECT_TRUE(Pass());
    EXPECT_THAT(Quests().CurrentObjectives(), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains("Unknown objective: 'Gone'"));
}

TEST_F(QuestsTest, AnUnknownStateCostsOnlyItsOwnRecord) {
    GoToLevel(3);
    Load(R"({"ObjectivesStatus": 9, "COC": 2, "Progress": [
        {"Status": 1, "ObjectiveId": "Spend", "Progress": 1},
        {"Status": 7, "ObjectiveId": "Hints", "Progress": 4, "Required": 8}]})");
    // Without a readable status the list falls back to what a player at level 3 gets, yet the
    // quest in the first slot goes on. Only the second slot is emptied, and the next pass fills
    // it.
    EXPECT_EQ(Quests().status, ObjectivesStatus::Unviewed);
    EXPECT_EQ(Quests().progresses.at(1).Status(), ObjectiveStatus::Unassigned);
    EXPECT_THAT(Quests().CurrentObjectives(), ElementsAre("Spend"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(R"(A saved quest list holds the unknown "ObjectivesStatus" 9 and is read without it)",
                            R"(A saved quest slot holds the unknown "Status" 7 and is read without it)"));

    EXPECT_TRUE(Pass());
    EXPECT_EQ(Quests().CurrentObjectives().size(), 2u);
    EXPECT_EQ(Quests().progresses.at(1).Status(), ObjectiveStatus::InProgress);
}

}  // namespace
}  // namespace quenzel::test
