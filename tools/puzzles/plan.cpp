/*
 * Works out what each level and each day asks for, from tables and remainders alone, so the same
 * number gives the same plan every time. The first levels come from a list of hand-picked words;
 * later ones take their size from a stage, which the rhythms then adjust.
 */
#include "puzzles/plan.h"

#include <algorithm>

namespace quenzel {
namespace {

struct Opener {
    std::string_view keyWord;
    int words;
};

/// The tutorials and the first prices are tuned to these levels.
constexpr Opener Openers[] = {{"CAT", 2},  {"NOW", 3},  {"TEA", 3},  {"STAR", 3}, {"REEF", 3}, {"BOAT", 3},
                              {"SEAL", 3}, {"TIDE", 4}, {"SHIP", 3}, {"PALM", 4}, {"WARM", 4}, {"OCEAN", 4}};

struct Stage {
    int firstLevel;
    int tiles;
    int words;
};

// Has to stay in rising order of level for the binary search in PlanLevel.
constexpr Stage Stages[] = {{1, 4, 4},   {21, 5, 5},  {46, 5, 6},   {81, 5, 7},   {111, 6, 7}, {171, 6, 8},
                            {261, 6, 9}, {381, 7, 9}, {481, 7, 10}, {621, 7, 11}, {801, 7, 12}};

/// Something that turns up at a level and every so many levels after it.
struct Rhythm {
    int firstLevel;
    int period;

    bool Hits(int level) const { return level >= firstLevel && (level - firstLevel) % period == 0; }
};

constexpr Rhythm Breathers{23, 4};
constexpr Rhythm Peaks{20, 10};
constexpr Rhythm WordLists{14, 7};
constexpr Rhythm Challenges{18, 6};
constexpr Rhythm FourPlusLevels{52, 11};

constexpr int LongestWordList = 10;

}  // namespace

PuzzlePlan PlanLevel(int level) {
    // Level 13 is the first without a key word, which also ends the loop that reserves them.
    if (level <= std::ssize(Openers)) {
        const auto& [keyWord, words] = Openers[level - 1];
        return {.tiles = static_cast<int>(keyWord.size()), .words = words, .keyWord = keyWord};
    }
    // Finds the first stage that begins after the level and steps back one: level 21 finds 46 and
    // gets the stage of 21.
    const Stage& stage = *(std::ranges::upper_bound(Stages, level, {}, &Stage::firstLevel) - 1);
    PuzzlePlan plan{.tiles = stage.tiles,
                    .words = stage.words,
                    .isWordList = WordLists.Hits(level),
                    .hasChallenge = Challenges.Hits(level)};
    // The order decides where rhythms meet: level 63 is both a breather and a four-plus level, and
    // becomes a breather.
    if (Breathers.Hits(level)) {
        plan.tiles -= 1;
        // Fewer tiles spell fewer words, hence the second limit: level 263 drops from 6 tiles and
        // 9 words to 5 and min(8, 6) = 6.
        plan.words = std::min(plan.words - 1, 2 * plan.tiles - 4);
    } else if (FourPlusLevels.Hits(level)) {
        plan.isFourPlus = true;
        plan.words -= 2;
    } else if (Peaks.Hits(level)) {
        plan.words += 1;
    }
    if (plan.isWordList) plan.words = std::min(plan.words, LongestWordList);
    return plan;
}

PuzzlePlan PlanDaily(int day) {
    // Newcomers and old hands get the same puzzle, so all are of middling size.
    const int tiles = day % 3 == 2 ? 7 : 6;
    // Day 0 has 6 tiles, 7 words and a challenge; day 5 has 7 tiles and 9 words.
    return {.tiles = tiles, .words = tiles + 1 + day % 2, .hasChallenge = day % 7 == 0};
}

PuzzlePlan PlanDailyStarter() {
    return {.tiles = 5, .words = 5, .keyWord = "CORAL"};
}

}  // namespace quenzel
