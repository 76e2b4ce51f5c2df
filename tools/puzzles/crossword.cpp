#include "puzzles/crossword.h"

#include <algorithm>
#include <array>

namespace quenzel {
namespace {

constexpr int Attempts = 60;
/// What a layout's merits are worth, in cells of board area.
constexpr int CrossingWorth = 14;
constexpr int ObliquenessCost = 3;
constexpr int LaterWordCost = 2;
/// How far chance may sway the choice of a place, so that attempts differ.
constexpr int Jitter = 22;

struct Bounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Columns() const { return right - left + 1; }
    int Rows() const { return bottom - top + 1; }
    /// Small boards, a little wider than high, fill the screen best.
    int Cost() const { return Columns() * Rows() + ObliquenessCost * std::abs(Columns() - Rows() - 1); }

    Bounds With(const Placement& place) const {
        const int last = static_cast<int>(place.word.size()) - 1;
        return {std::min(left, place.column), std::min(top, place.row),
                std::max(right, place.column + (place.isAcross ? last : 0)),
                std::max(bottom, place.row + (place.isAcross ? 0 : last))};
    }
};

/// A crossword that grows in every direction from its first word at (0, 0).
class Board {
public:
    int Count() const { return static_cast<int>(placements.size()); }
    int Cost() const { return bounds.Cost() - CrossingWorth * crossings; }

    void Add(const Placement& place) {
        for (int i = 0; i < std::ssize(place.word); ++i) {
            Cell& cell = cells[Index(place, i, 0)];
            if (cell.letter != 0) ++crossings;
            cell.letter = place.word[i];
            cell.isUsed[place.isAcross] = true;
        }
        bounds = bounds.With(place);
        placements.push_back(place);
    }

    std::optional<Placement> BestPlace(const std::string& word, Random& random) const {
        std::optional<Placement> best;
        int bestCost = 0;
        for (const Placement& place : PlacesThroughOtherWords(word)) {
            const int crossed = Crossings(place);
            if (crossed == 0) continue;
            const int cost = bounds.With(place).Cost() - CrossingWorth * crossed + random.Int(0, Jitter);
            if (best && cost >= bestCost) continue;
            best = place;
            bestCost = cost;
        }
        return best;
    }

    std::vector<Placement> FromTopLeft() const {
        std::vector<Placement> moved = placements;
        for (Placement& place : moved) {
            place.column -= bounds.left;
            place.row -= bounds.top;
        }
        return moved;
    }

private:
    struct Cell {
        char letter = 0;
        /// By a word down, and by a word across.
        std::array<bool, 2> isUsed{};
    };

    static constexpr int Reach = std::max(MostColumns, MostRows) + 1;
    static constexpr int Side = 2 * Reach + 1;

    /// The cell that lies `along` the word from its start and `aside` of it.
    static int Index(const Placement& place, int along, int aside) {
        const int column = place.column + (place.isAcross ? along : aside);
        const int row = place.row + (place.isAcross ? aside : along);
        return (row + Reach) * Side + column + Reach;
    }

    std::vector<Placement> PlacesThroughOtherWords(const std::string& word) const {
        std::vector<Placement> places;
        for (const Placement& other : placements) {
            for (int i = 0; i < std::ssize(other.word); ++i) {
                for (int k = 0; k < std::ssize(word); ++k) {
                    if (other.word[i] != word[k]) continue;
                    places.push_back(other.isAcross ? Placement{word, other.column + i, other.row - k, false}
                                                    : Placement{word, other.column - k, other.row + i, true});
                }
            }
        }
        return places;
    }

    /// How many words it would cross; 0 if it would overflow the board, or touch a word without crossing it.
    int Crossings(const Placement& place) const {
        const Bounds grown = bounds.With(place);
        if (grown.Columns() > MostColumns || grown.Rows() > MostRows) return 0;
        const auto isFilled = [&](int along, int aside) { return cells[Index(place, along, aside)].letter != 0; };
        const int length = static_cast<int>(place.word.size());
        if (isFilled(-1, 0) || isFilled(length, 0)) return 0;

        int crossed = 0;
        for (int i = 0; i < length; ++i) {
            const Cell& cell = cells[Index(place, i, 0)];
            if (cell.letter == 0) {
                if (isFilled(i, -1) || isFilled(i, 1)) return 0;
            } else {
                if (cell.letter != place.word[i] || cell.isUsed[place.isAcross]) return 0;
                ++crossed;
            }
        }
        return crossed;
    }

    std::array<Cell, Side * Side> cells{};
    std::vector<Placement> placements;
    Bounds bounds;
    int crossings = 0;
};

/// Adds the earliest word that fits until there are `count`. Answers how far down the list that had to reach in all.
int Fill(Board& board, std::span<const std::string> words, int count, Random& random) {
    std::vector<bool> isPlaced(words.size());
    int reach = 0;
    for (int i = 1; i < std::ssize(words) && board.Count() < count; ++i) {
        const auto place = isPlaced[i] ? std::nullopt : board.BestPlace(words[i], random);
        if (!place) continue;
        board.Add(*place);
        isPlaced[i] = true;
        reach += i;
        // The new letters may have made room for a word that was passed over.
        i = 0;
    }
    return reach;
}

}  // namespace

std::optional<std::vector<Placement>> LayOutCrossword(std::span<const std::string> words, int count, Random& random) {
    std::optional<std::vector<Placement>> best;
    int bestCost = 0;
    for (int attempt = 0; attempt < Attempts && std::ssize(words) >= count; ++attempt) {
        Board board;
        board.Add({.word = words.front(), .isAcross = attempt % 2 == 0});
        const int reach = Fill(board, words, count, random);
        const int cost = board.Cost() + LaterWordCost * reach;
        if (board.Count() < count || (best && cost >= bestCost)) continue;
        best = board.FromTopLeft();
        bestCost = cost;
    }
    return best;
}

}  // namespace quenzel
