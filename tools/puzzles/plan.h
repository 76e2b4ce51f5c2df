#pragma once

#include <string_view>

namespace quenzel {

constexpr int LevelCount = 1000;
constexpr int DailyCount = 366;

/// What a puzzle should be like, before any word is chosen.
struct PuzzlePlan {
    int tiles = 0;
    int words = 0;
    /// The word that uses every tile, where it is picked by hand.
    std::string_view keyWord;
    bool isWordList = false;
    bool isFourPlus = false;
    bool hasChallenge = false;
};

/// Levels count from 1, days from 0.
PuzzlePlan PlanLevel(int level);
PuzzlePlan PlanDaily(int day);
PuzzlePlan PlanDailyStarter();

}  // namespace quenzel
