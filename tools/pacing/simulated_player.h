#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/enum.h"

namespace quenzel {

/// How a simulated player plays. None ever pays or watches a video.
struct Habits {
    int levelsPerDay = 12;
    int secondsPerLevel = 150;
    int bonusWordsPerLevel = 2;
    /// The player is stuck, and wants a hint, once in so many levels.
    int levelsPerHint = 3;
};

/// Something new for the player.
struct Milestone {
    QUENZEL_NESTED_ENUM(Kind, Fish, NewSpecies, Quest, Decoration, Tank);

    Kind kind = Kind::Fish;
    std::string name;
    /// The levels finished by then, and the day of play, from 1.
    int level = 0;
    int day = 0;
};

struct Playthrough {
    std::vector<int> LevelsOf(Milestone::Kind kind) const;
    /// The most levels in a row that brought nothing new.
    int LongestLull() const;

    std::vector<Milestone> milestones;
    int levels = 0;
    int days = 0;
    int freeHints = 0;
    int boughtHints = 0;
    /// Wanted, but too dear.
    int missedHints = 0;
    int coinsLeft = 0;
    int gemsLeft = 0;
    /// How often a quest slot was ready and found no quest.
    int emptyQuestSlots = 0;
};

/// Starts an engine and plays a new game of the shipped design through the real rules, with no screen.
Playthrough SimulatePlayer(const Habits& habits, int levels, std::uint64_t seed);

}  // namespace quenzel
