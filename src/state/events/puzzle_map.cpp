/*
 * Picks the puzzle of a map node by arithmetic instead of a fresh draw, and answers questions
 * about the nodes of the map. The event's config is held by pointer and must outlive the map,
 * while `MapRewards` is a copy made once.
 */
#include "state/events/puzzle_map.h"

#include "base/maths.h"
#include "state/design/event_config.h"
#include "state/puzzles/puzzle_manager.h"

namespace quenzel {

PuzzleMap::PuzzleMap(std::string id, const quenzel::EventConfig& config) : Id(std::move(id)), EventConfig(&config) {
    if (!config.MapNodes.empty()) MapRewards = config.MapNodes.back().Rewards;
}

const Puzzle* PuzzleMap::GetRandomPuzzleForNode(int nodeIndex, int randomOffset, int numLosses) const {
    if (nodeIndex < 0 || nodeIndex >= Count(EventConfig->MapNodes)) return nullptr;
    const MapNode& node = EventConfig->MapNodes[nodeIndex];
    const PuzzleList& puzzles = PuzzleManager::GetPuzzleGroup(node.PuzzleGroup);
    if (puzzles.empty()) return nullptr;

    // With node 3, two losses, an offset of 7 and a group of five puzzles, the position is 12 and
    // the choice is puzzle 2. The sum is 64 bits wide so that large saved counts cannot overflow
    // it, and `abs` keeps the index from going negative.
    const std::int64_t position = std::int64_t{nodeIndex} + numLosses + (node.UseRandomOffset ? randomOffset : 0);
    return &puzzles[std::abs(position) % Count(puzzles)];
}

int PuzzleMap::GetNumTreasures() const {
    // The index passed is one past the last node, so that the whole map is covered.
    return EventConfig->TreasureIndexForNodeIndex(Count(EventConfig->MapNodes));
}

int PuzzleMap::GetPuzzleCount() const {
    return Count(EventConfig->MapNodes) - GetNumTreasures();
}

// `index` counts all nodes, not just treasures; `at` throws if it is out of range.
const std::vector<Reward>& PuzzleMap::GetTreasureAtIndex(int index) const {
    return EventConfig->MapNodes.at(index).Rewards;
}

}  // namespace quenzel
