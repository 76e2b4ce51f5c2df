/*
 * Places both sides' fish on a match's crossword, seeds the first hints near the player's fish and
 * scores the fish that found words uncover. UpdateBoardFishCoordinates does the setup: it rebuilds
 * the opponent's list, applies the designed spawns, drops stale cells and gives the remaining fish
 * free ones. CatchBoardFish later takes cells away again. Cells are keyed by a fish's position in
 * its side's list, so the list has to be there before its cells are checked.
 */
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"
#include "state/puzzles/user_puzzle_state.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

using FishCells = UserPuzzleState::FishCells;

/// Null without a running event that has nodes left.
const MapNode* CurrentMapNode() {
    const auto& event = UserState::Instance->UserEventState;
    return event ? event->CurrentNode() : nullptr;
}

// A progression puzzle is settled first, even if it also counts as an event puzzle. An event
// puzzle has a group only through the current node of a map event.
PuzzleGroupId SpawnGroup(const Puzzle& puzzle) {
    if (puzzle.IsProgressionPuzzle()) return PuzzleGroupId::Progression;
    if (!puzzle.IsEventPuzzle) return puzzle.IsFTUEDailyPuzzle ? PuzzleGroupId::DailyStarter : PuzzleGroupId::Daily;
    const MapNode* node = CurrentMapNode();
    const bool isOnMap = node && UserState::Instance->UserEventState->Config->type == EventStyle::Map;
    return isOnMap ? node->PuzzleGroup : PuzzleGroupId::Undefined;
}

bool HoldsFish(const FishCells& cells, Cell cell) {
    return FindBy(cells, &FishCells::value_type::second, cell);
}

/// Puts the fish that have no cell on random free ones, which are then no longer free.
void PlaceFish(FishCells& cells, int fishCount, std::vector<Cell>& freeCells) {
    std::vector<int> waiting;
    for (int fish = 0; fish < fishCount; ++fish) {
        if (!cells.contains(fish)) waiting.push_back(fish);
    }
    UserPuzzleState::Shuffle(waiting);
    UserPuzzleState::Shuffle(freeCells);

    const int placed = std::min(Count(waiting), Count(freeCells));
    for (int i = 0; i < placed; ++i) cells[waiting[i]] = freeCells[i];
    freeCells.erase(freeCells.begin(), freeCells.begin() + placed);
}

}  // namespace

void UserPuzzleState::UpdateBoardFishCoordinates() {
    if (!HasOpponent() || !Puzzle->CrossModePuzzleConfig) return;
    const UserState& user = *UserState::Instance;
    TryInitializeOpponentFish();
    TryInitializePlayerFishPositions();

    // While the event is still being loaded its opponent is unknown, and the saved cells have to wait for it.
    if (user.UserEventState) {
        std::erase_if(OpponentFishCoordinates, [this](auto& entry) { return !IsIndexOf(OpponentFish, entry.first); });
    }
    // A fish may have been released since it was placed.
    std::erase_if(BoardFishCoordinates, [&](auto& entry) { return !IsIndexOf(user.ActiveBoardFish, entry.first); });

    // Taken after the stale entries are gone, so their cells count as free. Both calls share the
    // list and PlaceFish cuts off what it used, so the second side cannot land on the first side's
    // new cells.
    std::vector<Cell> freeCells = FreeCells();
    PlaceFish(BoardFishCoordinates, Count(user.ActiveBoardFish), freeCells);
    PlaceFish(OpponentFishCoordinates, Count(OpponentFish), freeCells);
    if (!HasStarted() && HintIndexes.empty()) SeedStartingHints();
}

void UserPuzzleState::TryInitializeOpponentFish() {
    if (!HasOpponent() || !OpponentFish.empty() || !Puzzle->IsEventPuzzle) return;
    const MapNode* node = CurrentMapNode();
    if (!node || node->IsTreasure) return;

    Opponent.emplace(node->OpponentInfoConfig);
    for (const std::string& id : Opponent->fishIds) {
        const FishConfig* config = DesignInformation::Instance->FishConfigForId(id);
        // Skipped ids leave no gap: if the second of three has no config, the third becomes fish
        // 1, and its cell is kept under that index.
        if (!config || Count(OpponentFish) >= UXState::Instance->MaxFish) continue;
        const auto fish = std::make_shared<Fish>(*config);
        OpponentFish.push_back({fish->CurrentPower(false), fish});
    }
}

void UserPuzzleState::TryInitializePlayerFishPositions() {
    if (HasStarted() || !BoardFishCoordinates.empty()) return;
    for (const auto& spawn : DesignInformation::Instance->SpawnsForPuzzle(SpawnGroup(*Puzzle), Puzzle->PuzzleIndex)) {
        const int word = Puzzle->GetTargetWordIndex(spawn.word);
        // A spawn with an unknown word, a letter past its end or a rank without a fish is passed
        // over. A fish left without a cell this way gets one from PlaceFish, if any is free.
        if (IsIndexOf(Puzzle->TargetLocations(), word) && IsIndexOf(spawn.word, spawn.letterIndex) &&
            IsIndexOf(UserState::Instance->ActiveBoardFish, spawn.fishRank)) {
            BoardFishCoordinates[spawn.fishRank] = Puzzle->TargetLocations()[word].LetterIndexPos(spawn.letterIndex);
        }
    }
}

std::vector<Cell> UserPuzzleState::FreeCells() const {
    const Grid<std::string> letters = Puzzle->CrossModePuzzleConfig->GetGrid();
    std::vector<Cell> cells;
    for (Cell cell(0); cell.y < Count(letters); ++cell.y) {
        for (cell.x = 0; cell.x < Count(letters[cell.y]); ++cell.x) {
            const bool isTaken = HoldsFish(BoardFishCoordinates, cell) || HoldsFish(OpponentFishCoordinates, cell);
            // A fish put on a found word could not be caught later, since CatchFish passes over
            // cells that another found word covers.
            if (!letters[cell.y][cell.x].empty() && !isTaken && !IsOnFoundWord(cell)) cells.push_back(cell);
        }
    }
    return cells;
}

void UserPuzzleState::SeedStartingHints() {
    for (const auto& [rank, cell] : BoardFishCoordinates) {
        // The limit is on the whole hint list. Each fish adds at most one hint, from the first
        // word through its cell that still has a letter to show.
        if (Count(HintIndexes) >= DesignInformation::Instance->EventStartingHints) return;
        for (const TargetLocation& location : Puzzle->TargetLocations()) {
            const auto hint = location.ContainsCoordinates(cell) ? TryGetSeededFishHint(location) : std::nullopt;
            if (!hint) continue;
            HintIndexes.push_back(*hint);
            break;
        }
    }
}

std::optional<LetterIndex> UserPuzzleState::TryGetSeededFishHint(const TargetLocation& location) const {
    // For the word CRANE with the player's fish on C and nothing revealed, this gives R, index 1.
    for (int i = 0; i < Count(location.Word); ++i) {
        const Cell cell = location.LetterIndexPos(i);
        if (!HoldsFish(BoardFishCoordinates, cell) && !AlreadyRevealed(cell))
            return LetterIndex{location.TargetIndex, i};
    }
    return std::nullopt;
}

/// A word takes both sides' fish off the board, but only those of the side that found it score.
void UserPuzzleState::CatchBoardFish(int wordIndex) {
    // Both calls must run whoever found the word, as each also clears cells. The turn must not
    // have passed yet, since it decides whose score grows.
    const int playerPoints = CatchFish(BoardFishCoordinates, UserState::Instance->ActiveBoardFish, wordIndex);
    const int opponentPoints = CatchFish(OpponentFishCoordinates, OpponentFish, wordIndex);
    PointsForLastWord = static_cast<float>(isPlayersTurn ? playerPoints : opponentPoints);
    (isPlayersTurn ? Score : OpponentScore) += PointsForLastWord;
}

int UserPuzzleState::CatchFish(FishCells& cells, const std::vector<BoardFish>& fish, int wordIndex) const {
    if (!Puzzle->CrossModePuzzleConfig) return 0;
    int points = 0;
    // Walks a copy, because erasing from the map being walked would invalidate the iterator in
    // use.
    for (const auto& [index, cell] : FishCells(cells)) {
        // The new word itself is left out of the second test, as its flag may already be set.
        if (!Puzzle->TargetLocations()[wordIndex].ContainsCoordinates(cell) || IsOnFoundWord(cell, wordIndex)) continue;
        // A cell whose index has no fish in the list is cleared without points.
        if (IsIndexOf(fish, index)) points += fish[index].Value;
        cells.erase(index);
    }
    return points;
}

bool UserPuzzleState::IsOnFoundWord(Cell cell, int exceptWordIndex) const {
    return std::ranges::any_of(Puzzle->TargetLocations(), [&](const TargetLocation& location) {
        const int word = location.TargetIndex;
        return word != exceptWordIndex && FoundWords[word] && location.ContainsCoordinates(cell);
    });
}

}  // namespace quenzel
