#pragma once

#include "state/puzzles/user_puzzle_state.h"
#include "ui/motion/flyers.h"

namespace quenzel {

class PuzzleScene;

/// A caught fish that waits to fly to its side's score.
struct FishScoreEntry {
    BoardFish boardFish;
    Ref<FlyingFish> fishObj;
    Vec2 start, end;
    /// The column and row of its cell.
    int x, y;
};

/// Plays out what follows a found word. In a match the caught fish are scored and put back on the board, and the turn
/// passes; the rules have settled all of that already, so "the mover" is the side whose turn it no longer is.
class MatchTurns : public Component {
public:
    explicit MatchTurns(PuzzleScene& screen);

    /// `coordsToCheck` are the mover's fish as they lay before the word was judged.
    void PopulateFishQueueForWordIndex(int index, bool wasPlayersTurn, const UserPuzzleState::FishCells& coordsToCheck);
    /// Goes on to the next turn or to the level's end.
    Routine PumpFishQueue();

    void UpdateBoardFishVisuals();
    void ClearBoardFishVisuals();

    void RememberTints();
    Routine TintUIForActivePlayer();

    std::vector<Ref<Graphic>> TurnTintedImages;

private:
    UserPuzzleState& State() const;
    float MoverFishSpeed() const;
    Routine ScoreQueuedFish();
    Routine DoTurnTransition();
    /// Gives the flight's seconds, or none for a fish that has found no cell.
    std::optional<float> FlyBack(const BoardFish& fish);
    Routine DoOpponentMove();

    Ref<PuzzleScene> scene;
    std::vector<FishScoreEntry> FishScoreQueue;
    std::vector<Color> TurnTintedOriginalColor;
};

}  // namespace quenzel
