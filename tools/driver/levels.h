#pragma once

namespace quenzel {

class Driver;
struct Puzzle;

/// Opens the puzzle screen on a puzzle, by default the player's current level, and lets the board appear. No player
/// has this short cut.
void OpenPuzzle(Driver& driver, const Puzzle* puzzle = nullptr);

/// Starts the design's first event afresh and opens the match at a node of its map. tests/data/match/ has such a
/// design.
void StartMatch(Driver& driver, int node = 0);

/// Takes one step past whatever keeps the player from the wheel: a prompt, a panel, an advert, the bullseye's aim.
/// Prompts are accepted if that is all they allow, and put off otherwise. False if there is nothing to tap just now.
bool ClearTheWayToWheel(Driver& driver);

/// Takes what a prompt offers: taps the first of "Collect", "Continue", "Okay" and "Buy" that can be tapped and that
/// the game's own currencies pay for. False if there is none.
bool AcceptPrompt(Driver& driver);

/// Finds every word of the puzzle on screen by touch, waiting out an opponent's turns, and stops at the level's end:
/// when "Continue" can be tapped or, after a match, when the result is due.
void SolveLevel(Driver& driver);

}  // namespace quenzel
