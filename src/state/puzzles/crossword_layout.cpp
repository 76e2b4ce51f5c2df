/*
 * Parses a crossword's layout text into one location for each placed word and draws the board from
 * those locations. Building the config also rewrites the puzzle: Targets keeps the words that have
 * an entry, in their old order, and the others go to OtherWords. From then on Targets and
 * TargetLocations run in parallel. Board size and grids are worked out from the locations at each
 * call.
 */
#include "state/puzzles/crossword_layout.h"

#include <map>

#include "base/bad_input.h"
#include "base/text.h"
#include "state/helpers/lists.h"
#include "state/puzzles/puzzle.h"

namespace quenzel {
namespace {

/// Far beyond any board that fits a screen, and low enough that a slip in a file cannot ask for a huge grid.
constexpr int MaxStartPosition = 255;

int ReadPosition(std::string_view text, std::string_view entry) {
    const std::optional<int> position = ParseInt(text);
    if (!position || *position < 0 || *position > MaxStartPosition) {
        throw BadInput("the layout entry \"{}\" needs positions from 0 to {}", entry, MaxStartPosition);
    }
    return *position;
}

template <class T>
Grid<T> EmptyGrid(glm::ivec2 dims) {
    return Grid<T>(dims.y, std::vector<T>(dims.x));
}

}  // namespace

TargetLocation::TargetLocation(std::string_view entry) {
    const auto halves = Split(entry, ':');
    const auto values = Split(halves.back(), ',');
    if (halves.size() != 2 || values.size() < 3) throw BadInput("the layout entry \"{}\" is not like CAT:0,0,H", entry);

    Word = halves.front();
    // The column comes before the row, so CAT:2,5,H starts in column 2 of row 5.
    StartCol = ReadPosition(values[0], entry);
    StartRow = ReadPosition(values[1], entry);
    IsHorizontal = values[2] == "H";
}

Cell TargetLocation::LetterIndexPos(int index) const {
    // LastPos() of an empty word asks for index -1 and so gets the start cell.
    if (!IsIndexOf(Word, index)) index = 0;
    return IsHorizontal ? Cell(StartCol + index, StartRow) : Cell(StartCol, StartRow + index);
}

std::optional<int> TargetLocation::LetterIndexAt(Cell cell) const {
    if (IsHorizontal ? cell.y != StartRow : cell.x != StartCol) return std::nullopt;
    // For CAT:2,5,H the cell (4,5) gives 4 - 2 = 2, the T, while (1,5) gives -1, which is no index
    // of the word.
    const int index = IsHorizontal ? SaturatingSubtract(cell.x, StartCol) : SaturatingSubtract(cell.y, StartRow);
    return IsIndexOf(Word, index) ? std::optional(index) : std::nullopt;
}

CrossModePuzzleConfig::CrossModePuzzleConfig(quenzel::Puzzle& puzzle, std::string layout)
    : Puzzle(&puzzle), config(std::move(layout)) {
    std::map<std::string, TargetLocation> entries;
    for (const std::string& entry : Split(config, '_')) {
        const TargetLocation location(entry);
        // The last entry for a repeated word wins.
        entries.insert_or_assign(location.Word, location);
    }

    // Targets is emptied and refilled, so its count before each push is the word's new index: if
    // CAT and ACT of the targets CAT, DOG, ACT have entries, they get 0 and 1.
    for (std::string& word : std::exchange(puzzle.Targets, {})) {
        if (const auto placed = entries.find(word); placed != entries.end()) {
            TargetLocations.emplace_back(placed->second).TargetIndex = Count(puzzle.Targets);
            puzzle.Targets.push_back(std::move(word));
        } else if (!IsIn(puzzle.OtherWords, word)) {
            puzzle.OtherWords.push_back(std::move(word));
        }
    }
}

glm::ivec2 CrossModePuzzleConfig::GetBoardDims() const {
    Cell last(0);
    // CAT:0,0,H and TOP:2,0,V end at (2,0) and (2,2); these are indexes, so the board is one more
    // each way, 3 by 3.
    for (const TargetLocation& location : TargetLocations) last = glm::max(last, location.LastPos());
    return last + 1;
}

Grid<std::string> CrossModePuzzleConfig::GetGrid() const {
    auto grid = EmptyGrid<std::string>(GetBoardDims());
    for (const TargetLocation& location : TargetLocations) {
        for (int i = 0; i < Count(location.Word); ++i) {
            // Where two words cross, the later one writes the cell.
            const Cell cell = location.LetterIndexPos(i);
            grid[cell.y][cell.x] = location.Word[i];
        }
    }
    return grid;
}

Grid<bool> CrossModePuzzleConfig::GetChallengeGrid() const {
    auto grid = EmptyGrid<bool>(GetBoardDims());
    for (const TargetLocation& location : TargetLocations) {
        if (!Puzzle->IsChallengeWord(location.Word)) continue;
        for (int i = 0; i < Count(location.Word); ++i) {
            const Cell cell = location.LetterIndexPos(i);
            grid[cell.y][cell.x] = true;
        }
    }
    return grid;
}

}  // namespace quenzel
