#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/puzzles/puzzle.h"
#include "state/puzzles/puzzle_group_id.h"

namespace quenzel {

class PuzzleMap;
struct DesignValues;

using PuzzleList = std::deque<Puzzle>;

QUENZEL_ENUM(PuzzleGroupStatus, NotYetReached, InProgress, Complete, ComingSoon);

struct PuzzleGroup {
    /// Throws `BadInput` for a malformed group object.
    explicit PuzzleGroup(const Json& object);
    PuzzleGroup(const PuzzleGroup&) = delete;
    PuzzleGroup& operator=(const PuzzleGroup&) = delete;

    const std::string& GetName() const { return Id; }
    const Puzzle* FirstPuzzle() const { return Puzzles.empty() ? nullptr : &Puzzles.front(); }
    const Puzzle* LastPuzzle() const { return Puzzles.empty() ? nullptr : &Puzzles.back(); }
    bool IsComplete() const;
    PuzzleGroupStatus GroupStatus() const;

    std::string Id;
    PuzzleList Puzzles;
    bool IsLocked = false;
};

/// Every puzzle of the game, and the maps of the events that the design names.
struct PuzzleCatalogue {
    /// Null when the files do not hold the group.
    PuzzleGroup* Find(PuzzleGroupId id) const;

    std::vector<std::unique_ptr<PuzzleGroup>> ALL_PUZZLE_GROUPS;
    std::vector<std::shared_ptr<const PuzzleMap>> PuzzleMaps;
};

/// Lookups in the running game's catalogue.
namespace PuzzleManager {

/// Reads the files that the design lists. Throws `BadInput` naming the file and the puzzle at fault.
/// The maps point into the design's list of events, which may be moved but must outlive them.
PuzzleCatalogue GenPuzzles(const DesignValues& design);
std::vector<std::unique_ptr<PuzzleGroup>> LoadPuzzles(std::string_view assetName);

/// Empty for a group that the files do not hold.
const PuzzleList& GetPuzzleGroup(PuzzleGroupId id);
const PuzzleList& PROGRESSION_PUZZLES();
const PuzzleList& DAILY_PUZZLES();
const Puzzle& DAILY_STARTER_PUZZLE();
int GetPuzzleCount();
int GetDailyPuzzleCount();

/// The progression puzzle at an index, or null.
const Puzzle* GetPuzzleWithIndex(int index);
const Puzzle& GetRandomPuzzle();
const Puzzle& GetStarterDailyPuzzle();
const Puzzle& GetDailyPuzzleForDate(int day);
/// Null for an event that has no map.
const PuzzleMap* GetMapWithEventId(const EventId& event);

/// Logs the faults of every puzzle, and what each level pays.
void CheckPuzzles();

}  // namespace PuzzleManager
}  // namespace quenzel
