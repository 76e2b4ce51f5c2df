#pragma once

#include <vector>

#include "state/puzzles/crossword_layout.h"

// Where the cells of a board go. Positions count from the middle of the board, before it is scaled to fit.

namespace quenzel {

/// From one cell to the next, across and down.
inline constexpr float CrosswordPitch = 220;
inline constexpr float ListPitch = 240;

/// The middle of a square, on a board of so many columns and rows.
Vec2 CrosswordPosition(Cell cell, glm::ivec2 boardDims);

/// A board shrinks to fit its space, and is never enlarged.
float BoardScale(Vec2 board, Vec2 space);

struct ListedWord {
    /// Among the puzzle's targets.
    int index = 0;
    int length = 0;
    bool isChallenge = false;
};

/// The rows of a word list from the top, each of one word or two.
using WordLayoutCandidate = std::vector<std::vector<ListedWord>>;

struct WordListLayout {
    Vec2 size{0};
    /// The middle of each word's top edge, by the word's index.
    std::vector<Vec2> positions;
};

WordListLayout ComputeLayout(const WordLayoutCandidate& rows);

/// The rows that can be shown largest: challenge words first, then the longest, and the shortest in pairs.
WordLayoutCandidate ArrangeWords(std::vector<ListedWord> words, Vec2 space);

}  // namespace quenzel
