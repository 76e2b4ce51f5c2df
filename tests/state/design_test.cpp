/*
 * Checks how the design and puzzle files are loaded, refused and looked up. The loading tests swap
 * an asset for an altered copy, call LoadGameData and put the good text back, so that each attempt
 * starts from sound files. The others work on the loaded design, or on filters, dates and puzzles
 * built from small pieces of JSON. Errors that are logged instead of thrown are collected with
 * TakeErrors, which lets a test demand an exact list.
 */
#include "base/bad_input.h"
#include "base/text.h"
#include "engine/resources/assets.h"
#include "state/game_data.h"
#include "state/helpers/orv_utils.h"
#include "state/helpers/zot_time.h"
#include "support/mutations.h"
#include "support/state_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DesignTest = StateTest;

TEST_F(DesignTest, AFaultyFileStopsTheStartAndIsNamedWithTheItem) {
    // One fault: in the named file, the good text is replaced by the bad one, and the error must
    // contain the message.
    struct Case {
        const char *file, *good, *bad, *message;
    };
    // Many entries slip extra keys in behind a number, as where 100 becomes 1 followed by
    // "forcedObjectives". The good text therefore has to occur in the file at a place where the
    // result is still JSON, except in the entry that tests invalid JSON. Places in the messages
    // count from one, so CostListInShells #1 is the first price.
    const Case cases[] = {
        {"design/fish.json", "FishLimit", "FishLimt", R"(> FishConfigs "Tang" has the unknown key "FishLimt")"},
        {"design/fish.json", "[7]", "[7.5]", R"("Tang" > CostListInShells #1 must be a whole number)"},
        {"design/fish.json", "[90]", "[]", R"(needs at least one entry in "FishPricePremiumBucks")"},
        {"design/fish.json", "#ff0000", "red", "uiColor must be a colour"},
        {"design/tanks.json", R"(["Guppy"])", R"(["Gupy"])", R"("Pool" names the Fish "Gupy", which does not exist)"},
        {"design/game.json", "600", "0", R"(needs "StaminaInterval" to be at least 1)"},
        {"design/game.json", R"("Xp")", R"("Gold")", R"(BonusWordReward #3 > Reward > type cannot be "Gold")"},
        {"design/game.json", R"("index": 2)", R"("index": 4)", "HintOverrides #1 has an \"index\" outside its word"},
        {"design/game.json", R"("first")", R"("first", "portrait": "nobody")", R"(names the Picture "nobody")"},
        {"design/quests.json", "100", R"(1, "forcedObjectives": ["Q"])", R"(names the Objective "Q")"},
        {"design/quests.json", "100", "100,", "is not valid JSON"},
        {"design/offers.json", "25", R"(25, "AdUnits": [{"adId": "A", "FilterJson": [{"Type": "Odd"}]}])", "AdUnits"},
        {"design/offers.json", "25",
         R"(25, "AdUnits": [{"adId": "A", "adOverlay": "IapOfferOverlay", "FilterJson": [{"Type": "OrFilter",
         "Filters": [{"Type": "EqualsFilter", "Key": "L", "Value": [1]}, {"Type": "Odd"}]}]}])",
         R"(FilterJson #1 > Filters #1 needs a text or a number as its "Value")"},
        {"design/events.json", "Tang_2", "Tang", R"(MapNodes #1 has a malformed opponent: "Tang")"},
        {"puzzles/rules.json", "CATS_ACT:SAT", "CATS_ACT", "Progression puzzle #3: \"P\" must hold"},
        {"puzzles/rules.json", "ACT:1,0,V", "ACT:x,0,V", R"(puzzle #2: the layout entry "ACT:x,0,V")"},
        {"puzzles/rules.json", "ACT_CAT:", "ACT:", "the first level needs 2 target words"},
        {"puzzles/rules.json", R"("Daily")", R"("Weekly")", R"("Weekly" is not a puzzle group)"},
        {"puzzles/rules.json", "DailyStarter", "DolphinStart", R"(must hold a puzzle of the group "DailyStarter")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string good = Assets::Get().Read(c.file);
        ReplaceAsset(c.file, ReplaceAll(good, c.good, c.bad));
        // The function itself is handed over and called by the matcher. Both the file and the
        // faulty item have to be named in the same message.
        EXPECT_THAT(LoadGameData, testing::ThrowsMessage<BadInput>(AllOf(HasSubstr(c.file), HasSubstr(c.message))));
        // Without this the fault would stay in place and the next case on another file could fail
        // with this one's message.
        ReplaceAsset(c.file, good);
    }
}

TEST_F(DesignTest, ADamagedFileIsRefusedWithAMessage) {
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    Random chance(5);
    for (const char* file : {"design/fish.json", "design/game.json", "design/quests.json", "design/offers.json",
                             "design/events.json", "puzzles/rules.json"}) {
        const std::string good = Assets::Get().Read(file);
        for (int attempt = 0; attempt < 12; ++attempt) {
            // Each attempt damages the good text afresh, so faults don't pile up.
            const std::string damaged = Mutate(good, chance);
            ReplaceAsset(file, damaged);
            // Some damage leaves a file that still loads, so an exception isn't demanded. If one
            // comes it must be a BadInput naming the file; another type isn't caught here and
            // fails the test.
            try {
                LoadGameData();
            } catch (const BadInput& error) {
                EXPECT_THAT(error.what(), HasSubstr(file));
            }
        }
        ReplaceAsset(file, good);
    }
}

TEST_F(DesignTest, FiltersCompareFactsInTheirTextOrIntegerForm) {
    // The facts mix texts and numbers on purpose. For ordering, the text "5" counts as the number
    // 5; for equality, 1, 1.0 and "1" agree, and 5.0 agrees with "5", but the text "01" is not "1"
    // because texts aren't turned into numbers.
    const Json facts = Json::parse(R"({"L": "5", "Payer": 1, "Code": "01", "Whole": 5.0, "Half": 2.5})");
    // With no inner filters, "and" applies and "or" doesn't. A missing fact passes as less than 3,
    // and it equals a filter that has no "Value" either.
    const std::pair<const char*, bool> cases[] = {
        {R"({"Type": "AndFilter"})", true},
        {R"({"Type": "OrFilter"})", false},
        {R"({"Type": "GreaterThanFilter", "Key": "L", "Value": 5})", false},
        {R"({"Type": "GreaterThanFilter", "Key": "L", "Value": 5, "Equals": true})", true},
        {R"({"Type": "LessThanFilter", "Key": "Missing", "Value": 3})", true},
        {R"({"Type": "EqualsFilter", "Key": "Payer", "Value": "1"})", true},
        {R"({"Type": "EqualsFilter", "Key": "Code", "Value": "1"})", false},
        {R"({"Type": "EqualsFilter", "Key": "Whole", "Value": "5"})", true},
        {R"({"Type": "EqualsFilter", "Key": "Payer", "Value": 1.0})", true},
        {R"({"Type": "EqualsFilter", "Key": "Half", "Value": "2.5"})", true},
        {R"({"Type": "EqualsFilter", "Key": "Missing", "Value": ""})", false},
        {R"({"Type": "EqualsFilter", "Key": "Missing"})", true},
        {R"({"Type": "OrFilter", "Filters": [{"Type": "Odd"}, {"Type": "AndFilter"}]})", true},
        {R"({"Type": "AndFilter", "Filters": [{"Type": "FalseFilter"}, {"Type": "AndFilter"}]})", false},
    };
    for (const auto& [filter, applies] : cases) {
        EXPECT_EQ(Filter::GetFilter(Json::parse(filter))->DoesApply(facts), applies) << filter;
    }
    // Exactly one entry: the unknown type is logged once, and its neighbour in the "or" still
    // decides the result.
    EXPECT_THAT(TakeErrors(), ElementsAre("Unknown Filter type: Odd"));

    // A registered constructor takes over the type name that was unknown a moment ago, and may
    // return a filter of another type.
    Filter::AddConstructor("Odd", [](const Json&) { return Filter::GetFilter({{"Type", "AndFilter"}}); });
    EXPECT_EQ(Filter::GetFilter({{"Type", "Odd"}})->GetTypeCode(), "AndFilter");
    EXPECT_FALSE(Filter::GetFilterDefaultFalse(Json::object())->DoesApply(facts));
}

TEST_F(DesignTest, Lookups) {
    Ux().ConsecutiveGachaBuys = 7;
    EXPECT_EQ(Design().CurrentRegularFishPrice(), 20);
    // An amount of one gives the bare singular, larger amounts give number and plural, and a fish
    // has no text here.
    EXPECT_EQ(Design().GetRewardText({Reward::Type::Buck, 1}), "Gem");
    EXPECT_EQ(Design().GetRewardText({Reward::Type::Shell, 12}), "12 Coins");
    EXPECT_EQ(Design().GetRewardText({Reward::Type::Fish, "Eel"}), "");
    const FishConfig& eel = Species("Eel");
    const Color earlier = Color::Hex(0xff0000), later = Color::Hex(0x0000ff);
    // Two entries fit the eel, so the two lookups must differ: one takes the first match, the
    // other the last.
    Design().FishBorderColors = {{eel.Color, earlier}, {"Other", White}, {eel.Color, later}};
    EXPECT_EQ(Design().LastBorderColorFor(eel), later);
    EXPECT_EQ(Design().BorderColorFor(eel), earlier);
    EXPECT_EQ(Design().GetBrainLevelForXp(99)->Name, "Minnow");
    EXPECT_EQ(Design().GetNextBrainLevelRequirement(100), 1'000'100);
    EXPECT_EQ(User().GetNextTeaserConfig()->teaserText, "lvl 2");
    EXPECT_EQ(Design().GetActiveDailyOfferEndTime(), ZotTime::SecondsFromNow(12 * Hour));

    std::vector<int> levels, moves;
    // Nodes 1 and 2 share level 1, and the nodes before the first and after the last give -1
    // instead of reading outside the map.
    for (int node = -1; node <= 4; ++node) levels.push_back(Design().EventConfigs[0].LevelIndexForNodeIndex(node));
    EXPECT_THAT(levels, ElementsAre(-1, 0, 1, 1, 2, -1));
    const OpponentLogic& script = *Design().LogicForDifficultyName("hard");
    // Out of 4, 5 and 6, the script gives 6 on turns 0 and 1, then 5 on turns 2 and 3.
    for (int turn = 0; turn < 4; ++turn) moves.push_back(script.GetMoveIndexForTurn({4, 5, 6}, turn));
    EXPECT_THAT(moves, ElementsAre(6, 6, 5, 5));
}

TEST_F(DesignTest, ADefinitionIsFoundByItsExactWord) {
    ASSERT_TRUE(Design().GetDefinition("CAT"));
    EXPECT_FALSE(AsArray(Member(*Design().GetDefinition("CAT"), "df")).empty());
    for (const char* word : {"CQQ", "cat", "", "../x"}) EXPECT_FALSE(Design().GetDefinition(word)) << word;

    // The name holds the first letter and the length of DOG, so this is the file its lookup needs.
    // Contents that can't be unpacked must count as no definition, not as an exception.
    ReplaceAsset("definitions/Wordnik-brokenUp-D_3.txt.gz", "not gzip");
    EXPECT_FALSE(Design().GetDefinition("DOG"));
}

TEST_F(DesignTest, WeightedDrawsNeverGiveWhatHasNoWeight) {
    const auto possibility = [](int weight, int amount) {
        return RewardPossibility{weight, {Reward::Type::Xp, amount}};
    };
    // Weights 5 and 15 share 2000 draws as about 500 and 1500. The arrays have a slot for each
    // value from 0 to 3, so a draw of something without weight shows up as a count above zero.
    const RewardPool pool{{possibility(5, 0), possibility(0, 1), possibility(15, 3)}};
    std::array<int, 4> byValue{}, byPool{};
    for (int draw = 0; draw < 2000; ++draw) {
        ++byValue[*OrvUtils::GetRandomWeightedValue<int>({{0, 0}, {5, 1}, {-3, 2}, {5, 3}})];
        ++byPool[pool.Draw().amount];
    }
    // The spread of such a count is about 22 at most, so a margin of 100 leaves more than four
    // times that and chance hardly ever fails the test.
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 100), testing::Lt(count + 100)); };
    EXPECT_THAT(byValue, ElementsAre(0, about(1000), 0, about(1000)));
    EXPECT_THAT(byPool, ElementsAre(about(500), 0, 0, about(1500)));
    // With no positive weight the plain draw gives nothing, whereas a pool still gives a reward,
    // here its first entry.
    EXPECT_FALSE(OrvUtils::GetRandomWeightedValue<int>({{0, 1}, {0, 2}}));
    EXPECT_EQ((RewardPool{{possibility(0, 2), possibility(0, 1)}}.Draw().amount), 2);
}

TEST_F(DesignTest, DatesSurviveTheirJsonForm) {
    // A date alone means midnight. Too few numbers, or a day that doesn't exist such as 29
    // February 2023, give the first day of year 1.
    const std::pair<const char*, const char*> cases[] = {
        {"[2024,2,29]", "[2024,2,29,0,0,0]"},
        {"[2024,2,29,13,5,9]", "[2024,2,29,13,5,9]"},
        {"[2024,2]", "[1,1,1,0,0,0]"},
        {"[2023,2,29]", "[1,1,1,0,0,0]"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(WriteJson(ZotTime::JSONArrayForDateTime(ZotTime::DateTimeFromJSONNode(Json::parse(in)))), out);
    }
}

TEST_F(DesignTest, APuzzleMovesShortAndUnplacedTargetsToItsBonusWords) {
    // "4+" turns CAT and ACT into bonus words because they have three letters. CAT is then no
    // target, so it also drops out of the challenge words, which are matched in capitals.
    const Puzzle fourPlus(0,
                          Json::parse(R"({"P": "c.a.t.s:CAT_CATS_ACT_SCAT:", "4+": true, "C": "cat_cats", "I": "a"})"));
    EXPECT_THAT(fourPlus.Targets, ElementsAre("CATS", "SCAT"));
    EXPECT_THAT(fourPlus.OtherWords, ElementsAre("CAT", "ACT"));
    EXPECT_THAT(fourPlus.ChallengeWords, ElementsAre("CATS"));
    EXPECT_EQ(fourPlus.image, "a.jpg");
    EXPECT_EQ(fourPlus.DebugTitle(), "L1: CATS");

    // AT has no place in the layout and so becomes a bonus word. ACT runs down from column 1, row
    // 0, and CAT runs across from column 0, row 0; they share the A. As only ACT is a challenge
    // word, that A is the one marked cell in the top row.
    const Puzzle cross(0,
                       Json::parse(R"({"P": "C.A.T:CAT_AT_ACT:", "PM": 2, "CP": "ACT:1,0,V_CAT:0,0,H", "C": "act"})"));
    EXPECT_THAT(cross.OtherWords, ElementsAre("AT"));
    EXPECT_EQ(cross.TargetLocations()[1].TargetIndex, 1);
    EXPECT_EQ(cross.CrossModePuzzleConfig->GetGrid(),
              (Grid<std::string>{{"C", "A", "T"}, {"", "C", ""}, {"", "T", ""}}));
    EXPECT_THAT(cross.CrossModePuzzleConfig->GetChallengeGrid()[0], ElementsAre(false, true, false));
    EXPECT_EQ(cross.GetPuzzleConfigChecksumString(), "C.A.T:CAT_AT_ACT: ACT:1,0,V_CAT:0,0,H");
}

TEST_F(DesignTest, CheckingAPuzzleLogsEachFault) {
    // One line holds four faults: TACT needs two Ts, it is also listed as a bonus word, CATS is
    // there twice, and all targets have four letters without "4+" being set. Index 4 is reported
    // as puzzle 5.
    Puzzle(4, {{"P", "C.A.T.S:CATS_TACT_CATS:TACT_DOG"}}).Check();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Puzzle#5\tTARGET_WORD_UNFORMABLE\tTACT can't be made\tC.A.T.S:CATS_TACT_CATS:TACT_DOG",
                            HasSubstr("TARGET_WORD_IN_BONUS\tTACT"), HasSubstr("DUPE_TARGET\tCATS"),
                            HasSubstr("All words are 4 or longer, but puzzle isn't 4+")));
}

}  // namespace
}  // namespace quenzel::test
