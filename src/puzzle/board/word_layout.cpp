/*
 * Works out where cells and words go, as plain arithmetic without scene objects. ArrangeWords
 * tries several ways to pair up words, measures each with ComputeLayout and keeps the one that
 * fits the space at the largest scale.
 */
#include "puzzle/board/word_layout.h"

namespace quenzel {
namespace {

float Fit(Vec2 board, Vec2 space) {
    return std::min(space.x / board.x, space.y / board.y);
}

WordLayoutCandidate WithPairs(const std::vector<ListedWord>& words, int pairs) {
    WordLayoutCandidate rows;
    const int singles = Count(words) - 2 * pairs;
    for (int i = 0; i < singles; ++i) rows.push_back({words[i]});
    for (int i = singles; i < Count(words); i += 2) rows.push_back({words[i], words[i + 1]});
    return rows;
}

}  // namespace

Vec2 CrosswordPosition(Cell cell, glm::ivec2 boardDims) {
    // Rows count downwards but y points up, hence the negative pitch. On a board of 5 by 5, cell
    // (0, 0) lands at (-440, 440) and cell (2, 2) at the middle.
    return (Vec2(cell) + 0.5f - Vec2(boardDims) / 2.0f) * Vec2(CrosswordPitch, -CrosswordPitch);
}

float BoardScale(Vec2 board, Vec2 space) {
    // A board without width or height gets scale 1, which avoids a division by zero.
    return board.x > 0 && board.y > 0 ? std::min(Fit(board, space), 1.0f) : 1;
}

// No row may be empty, and the indices must run from 0 to one less than the number of words, as
// they address the positions. A pair of 4 and 3 letters takes 9 cells, or 2160 across, with the
// columns centred at -600 and 600.
WordListLayout ComputeLayout(const WordLayoutCandidate& rows) {
    int longestPaired = 0, wordCount = 0;
    for (const auto& row : rows) {
        wordCount += Count(row);
        if (row.size() == 2) longestPaired = std::max({longestPaired, row[0].length, row[1].length});
    }

    // The two columns are as wide as their longest word, and one cell apart.
    const float columnOffset = static_cast<float>(longestPaired + 1) * ListPitch / 2;
    WordListLayout layout{Vec2(0, Count(rows)) * ListPitch, std::vector<Vec2>(wordCount)};
    float y = layout.size.y / 2;
    for (const auto& row : rows) {
        const bool isPair = row.size() == 2;
        const int cells = isPair ? 2 * longestPaired + 1 : row[0].length;
        layout.size.x = std::max(layout.size.x, static_cast<float>(cells) * ListPitch);
        layout.positions.at(row[0].index) = {isPair ? -columnOffset : 0, y};
        if (isPair) layout.positions.at(row[1].index) = {columnOffset, y};
        y -= ListPitch;
    }
    return layout;
}

WordLayoutCandidate ArrangeWords(std::vector<ListedWord> words, Vec2 space) {
    constexpr float SameFit = 0.0001f;
    std::ranges::stable_sort(words, std::greater(),
                             [](const ListedWord& word) { return std::pair(word.isChallenge, word.length); });

    // A lone pair looks like a mistake. Of two equal fits the taller one wins, which is the one tried first.
    WordLayoutCandidate best;
    float bestFit = 0;
    // The count goes 0, 2, 3 and so on, and at least one word stays single. Five words are tried
    // with 0 and 2 pairs; four or fewer are never paired, and an empty list returns no rows.
    for (int pairs = 0; Count(words) > 2 * pairs; pairs = std::max(pairs + 1, 2)) {
        WordLayoutCandidate rows = WithPairs(words, pairs);
        const float fit = Fit(ComputeLayout(rows).size, space);
        if (!best.empty() && fit < bestFit + SameFit) continue;
        best = std::move(rows);
        bestFit = fit;
    }
    return best;
}

}  // namespace quenzel
