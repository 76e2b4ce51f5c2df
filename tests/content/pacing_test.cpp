/*
 * Plays the shipped levels with a simulated player and checks at which levels fish, tanks,
 * decorations and quests arrive. A change to prices, rewards or puzzles can move these levels.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "pacing/simulated_player.h"

namespace quenzel {
namespace {

using Kind = Milestone::Kind;

// Both ends count as inside.
auto Between(int least, int most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

TEST(Pacing, TheFirstFishComeAfterLevelsTwoAndFiveHoweverThePlayerPlays) {
    // No bonus words, one, and far more than usual must all lead to the same first two fish.
    for (const int bonusWords : {0, 1, 100}) {
        const Playthrough game = SimulatePlayer({.bonusWordsPerLevel = bonusWords}, 12, bonusWords);
        const std::vector<int> fish = game.LevelsOf(Kind::Fish);
        EXPECT_EQ(fish.at(0), 2);
        EXPECT_EQ(fish.at(1), 5);
        EXPECT_GT(fish.at(2), 5);
        EXPECT_GE(game.LevelsOf(Kind::Quest).size(), 3u) << "the guided quests are done";
    }
}

TEST(Pacing, APlayerWhoNeverPaysKeepsFindingSomethingNew) {
    // The recorder is made before the playthrough, so that the last check sees the errors logged
    // during it.
    const Log::Recorder log;
    const Playthrough game = SimulatePlayer({}, 1000, 7);
    EXPECT_EQ(game.levels, 1000);
    // Exactly three tanks must come, each within its own range of levels.
    EXPECT_THAT(game.LevelsOf(Kind::Tank), testing::ElementsAre(Between(40, 85), Between(160, 310), Between(400, 620)));
    EXPECT_THAT(game.LevelsOf(Kind::Decoration), testing::SizeIs(24));
    EXPECT_LE(game.LongestLull(), 16);
    EXPECT_GT(game.boughtHints, 100);
    EXPECT_EQ(game.emptyQuestSlots, 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace quenzel
