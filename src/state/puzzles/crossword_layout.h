#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace quenzel {

struct Puzzle;

/// A square of the board: x is the column and y the row, both from 0 at the top left.
using Cell = glm::ivec2;

/// Indexed [row][column].
template <class T>
using Grid = std::vector<std::vector<T>>;

/// Where a target word lies on the board.
struct TargetLocation {
    /// Reads "CAT:0,0,H". Throws `BadInput` for a malformed entry.
    explicit TargetLocation(std::string_view entry);

    Cell LastPos() const { return LetterIndexPos(Count(Word) - 1); }
    /// The start cell for an index outside the word.
    Cell LetterIndexPos(int index) const;
    /// Which of the word's letters lies on the cell, if any.
    std::optional<int> LetterIndexAt(Cell cell) const;
    bool ContainsCoordinates(Cell cell) const { return LetterIndexAt(cell).has_value(); }

    std::string Word;
    int StartRow = 0;
    int StartCol = 0;
    bool IsHorizontal = false;
    int TargetIndex = -1;
};

/// The layout of a crossword puzzle.
class CrossModePuzzleConfig {
public:
    /// Reads entries joined by "_". Targets that have no entry become bonus words of the puzzle.
    CrossModePuzzleConfig(quenzel::Puzzle& puzzle, std::string layout);

    const std::string& GetPuzzleConfigChecksumString() const { return config; }
    /// Columns and rows.
    glm::ivec2 GetBoardDims() const;
    /// Each cell's letter; empty where no word passes.
    Grid<std::string> GetGrid() const;
    /// Marks the cells of the challenge words.
    Grid<bool> GetChallengeGrid() const;

    /// In the order of the puzzle's targets.
    std::vector<TargetLocation> TargetLocations;

private:
    const quenzel::Puzzle* Puzzle;
    std::string config;
};

}  // namespace quenzel
