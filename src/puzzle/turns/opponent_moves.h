#pragma once

#include <functional>
#include <vector>

#include "state/puzzles/user_puzzle_state.h"

// How a simulated opponent chooses its word. A move is the index of a target word, and one must still be unfound.

namespace quenzel {

struct OpponentLogic;

/// Whether the board shows a letter.
using ShowsLetter = std::function<bool(LetterIndex)>;

/// By the logic of the opponent's difficulty. An opponent without one guesses.
int PickOpponentMoveIndex(const UserPuzzleState& state, const ShowsLetter& shows);

int GetOpponentMoveIndexFixed(const UserPuzzleState& state, const OpponentLogic& logic);
int GetOpponentMoveIndexRandom(const UserPuzzleState& state);
/// Aims at a word that carries its fish, the more so the more of it shows and the fewer words are as long. Among words
/// that fit the letters showing it cannot tell which is meant.
int GetOpponentMoveIndexGuess(const UserPuzzleState& state, const ShowsLetter& shows);

/// The unfound words, in order.
std::vector<int> GetPotentialMoveIndices(const UserPuzzleState& state);
/// The unfound words, those with the most points for the opponent first.
std::vector<int> GetPointSortedMoveIndices(const UserPuzzleState& state);

}  // namespace quenzel
