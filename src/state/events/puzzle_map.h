#pragma once

#include <string>
#include <vector>

#include "state/player/reward.h"

namespace quenzel {

struct Puzzle;
struct EventConfig;

/// Ties the nodes of an event's campaign map to the puzzles of the catalogue.
class PuzzleMap {
public:
    PuzzleMap(std::string id, const quenzel::EventConfig& config);

    /// Always the same puzzle for the same arguments, so that every screen and a reloaded game agree. Each loss moves
    /// the node on to the next puzzle of its group. Null if there is no such node or its group is empty.
    const Puzzle* GetRandomPuzzleForNode(int nodeIndex, int randomOffset, int numLosses) const;
    int GetNumTreasures() const;
    int GetPuzzleCount() const;
    /// The rewards of any node, treasure or not.
    const std::vector<Reward>& GetTreasureAtIndex(int index) const;

    /// The rewards of the last node.
    std::vector<Reward> MapRewards;
    std::string Id;
    const quenzel::EventConfig* EventConfig;
};

}  // namespace quenzel
