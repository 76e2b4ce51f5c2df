/*
 * Plays out a turn after the puzzle state has already moved on. PopulateFishQueueForWordIndex
 * queues the caught fish, and PumpFishQueue then flies them to the score, flies them back to new
 * cells, and ends the level, plays the opponent's word or gives the wheel back to the player. The
 * queue links these steps: scoring reads it and the turn transition empties it. The routines
 * suspend between steps, so they read the state afresh through State(). Tinting the screen for the
 * active side runs apart from this.
 */
#include "puzzle/turns/match_turns.h"

#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/flights.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/turns/match_header.h"
#include "puzzle/turns/opponent_moves.h"
#include "state/design/design_information.h"
#include "state/helpers/orv_utils.h"
#include "state/player/user_state.h"
#include "ui/root/frame_rate.h"

namespace quenzel {
namespace {

// Speeds are in units a second and pauses in seconds, before the design's multipliers.
constexpr float ScoringSpeed = 800;
constexpr float ScoringInterval = 0.5f;
constexpr float ScoredPause = 0.2f;
constexpr float ReturnSpeed = 1200;
constexpr float ReturnInterval = 0.3f;
constexpr float HandOverPause = 0.1f;
constexpr float LevelEndPause = 0.5f;

constexpr float ThinkSeconds = 3.25f;
constexpr float LetterPause = 0.13f;
constexpr float StrokeSeconds = 0.25f;
constexpr float ReleasePause = 0.4f;

constexpr float TintSeconds = 0.5f;
constexpr Color OpponentTint{0.8f, 0.2f, 0.3f};

// The keys of the map from CellsOf are indices into this list, so both must be asked for the same
// side.
const std::vector<BoardFish>& FishOf(const UserPuzzleState& state, bool isPlayer) {
    return isPlayer ? UserState::Instance->ActiveBoardFish : state.OpponentFish;
}

const UserPuzzleState::FishCells& CellsOf(const UserPuzzleState& state, bool isPlayer) {
    return isPlayer ? state.BoardFishCoordinates : state.OpponentFishCoordinates;
}

/// A fish that is worth nothing is not shown.
std::optional<BoardFish> FishAt(const UserPuzzleState& state, bool isPlayer, Cell cell) {
    // The map is keyed by fish, so finding a cell's fish means going through its entries. The
    // first fish on the cell decides the result.
    for (const auto& [index, place] : CellsOf(state, isPlayer)) {
        if (place != cell) continue;
        const BoardFish& fish = FishOf(state, isPlayer).at(index);
        return fish.Value > 0 ? std::optional(fish) : std::nullopt;
    }
    return std::nullopt;
}

/// Gives the seconds that the flight takes.
float Launch(FlyingFish& fish, Vec2 start, Vec2 end, float speed, Action arrived) {
    const Vec2 way = end - start;
    // Speed is fixed and time follows from distance: 400 units at 800 a second take half a second.
    const float duration = glm::length(way) / speed;
    fish.Object().SetActive(true);
    // The angle is in degrees counted from the positive x axis, so a way of (0, 100) gives 90.
    fish.InitRotation(glm::degrees(std::atan2(way.y, way.x)));
    fish.Init(start, end, std::move(arrived), 0, duration);
    return duration;
}

}  // namespace

MatchTurns::MatchTurns(PuzzleScene& screen) : scene(screen) {}

UserPuzzleState& MatchTurns::State() const {
    return *scene->state;
}

float MatchTurns::MoverFishSpeed() const {
    const DesignInformation& design = *DesignInformation::Instance;
    // The turn has already passed when fish fly, so a true isPlayersTurn means that the opponent
    // moved. That is why the multipliers look swapped.
    return State().isPlayersTurn ? design.OpponentFishSpeedMultiplier : design.PlayerFishSpeedMultiplier;
}

void MatchTurns::PopulateFishQueueForWordIndex(int index, bool wasPlayersTurn,
                                               const UserPuzzleState::FishCells& coordsToCheck) {
    const auto locations = State().Puzzle->TargetLocations();
    // Without locations no word can be matched to cells, and `index` below would have nothing to
    // point at.
    if (locations.empty()) return;
    const MatchHeader& header = *scene->matchHeader;
    const Vec2 target = PlaceOf(wasPlayersTurn ? *header.YourScorePosition : *header.OpponentScorePosition);

    for (const auto& [fishIndex, cell] : coordsToCheck) {
        if (!locations[index].ContainsCoordinates(cell)) continue;
        const BoardFish& fish = FishOf(State(), wasPlayersTurn).at(fishIndex);
        FlyingFish& flyer = BuildFlyingFish(*scene->flights);
        flyer.InitWithFish(fish, true);
        // The flyers are built ahead but stay hidden until Launch switches them on, one after
        // another.
        flyer.Object().SetActive(false);
        FishScoreQueue.push_back({fish, flyer, PlaceOf(scene->board->CellAt(cell)), target, cell.x, cell.y});
    }
    // Fish leave by column and then by row: cell (1, 7) goes before (2, 0), and (2, 0) before (2,
    // 5).
    std::ranges::sort(FishScoreQueue, {}, [](const FishScoreEntry& entry) { return std::pair(entry.x, entry.y); });
}

Routine MatchTurns::PumpFishQueue() {
    if (!FishScoreQueue.empty()) co_await ScoreQueuedFish();
    if (State().HasOpponent()) co_await DoTurnTransition();

    // Completion is tested before the turn, so the opponent does not move on a finished puzzle.
    if (State().IsComplete) {
        co_await Seconds(LevelEndPause);
        scene->TryTriggerLevelCompleteUI();
    } else if (!State().isPlayersTurn) {
        // Returning here leaves the input scrim as it is, so the player does not get the wheel
        // back during the opponent's turn.
        co_await DoOpponentMove();
        co_return;
    }
    if (State().HasOpponent()) scene->inputScrim->SetActive(false);
}

Routine MatchTurns::ScoreQueuedFish() {
    const HoldFrameRate smooth("FishSwim");
    MatchHeader& header = *scene->matchHeader;
    TickupText& counter = State().isPlayersTurn ? *header.OpponentScore : *header.YourScore;
    // The count starts from the number last given to the counter, because the state already
    // includes the new points. From 30, fish worth 10 and 5 set it to 40 and then 45.
    int score = counter.prevVal.value_or(0);
    float flightSeconds = 0;
    // The loop walks a copy, as it suspends between launches. The queue itself stays filled, since
    // DoTurnTransition needs the same fish to send them back.
    for (const FishScoreEntry& entry : std::vector(FishScoreQueue)) {
        score += entry.boardFish.Value;
        // The total is captured by value, so each arrival shows the sum up to its own fish even
        // when later ones have been launched.
        const Action arrived{counter, [&counter, score] { counter.SetText(score); }};
        flightSeconds = Launch(*entry.fishObj, entry.start, entry.end, ScoringSpeed * MoverFishSpeed(), arrived);
        PlaySound("FishScored");
        co_await Seconds(ScoringInterval);
    }
    // Only the last flight's time is needed here, counted from the end of its launch interval.
    co_await Seconds(flightSeconds);
    // The settled score from the state has the last word; if the count already agrees, nothing
    // changes.
    header.UpdateScoreText(State());
    co_await Seconds(ScoredPause);
}

Routine MatchTurns::DoTurnTransition() {
    const HoldFrameRate smooth("FishSwim");
    // FlyBack looks up the cells that this call settles, so it has to come first.
    State().UpdateBoardFishCoordinates();

    // What is left of the longest flight, at the time of the latest launch.
    float remaining = 0;
    // The queue is emptied before the first suspension, so fish of a later word start a fresh one.
    for (const FishScoreEntry& entry : std::exchange(FishScoreQueue, {})) {
        const std::optional<float> flightSeconds = FlyBack(entry.boardFish);
        if (!flightSeconds) continue;
        // After a flight of 1 second, a second one of 0.5 launched 0.3 seconds later gives
        // max(0.7, 0.5), so the first is still the one to wait for.
        remaining = std::max(remaining - ReturnInterval, *flightSeconds);
        co_await Seconds(ReturnInterval);
    }
    co_await Seconds(remaining + HandOverPause);
    // The header changes sides only after the waits for the returning fish. The cells are then all
    // set again from the state, whatever the single arrivals did.
    scene->matchHeader->ShowTurn(State().isPlayersTurn);
    UpdateBoardFishVisuals();
}

std::optional<float> MatchTurns::FlyBack(const BoardFish& fish) {
    // The fish belong to the mover, the side whose turn it no longer is.
    const bool isPlayer = !State().isPlayersTurn;
    const std::vector<BoardFish>& school = FishOf(State(), isPlayer);
    // A fish missing from the school gives an index one past the end. The map has no cell for it,
    // and the result is none.
    const auto index = std::ranges::find(school, fish.Fish, &BoardFish::Fish) - school.begin();
    const auto place = CellsOf(State(), isPlayer).find(static_cast<int>(index));
    if (place == CellsOf(State(), isPlayer).end()) return std::nullopt;

    TargetLetter& cell = scene->board->CellAt(place->second);
    // The fish is captured by copy because the flight outlasts the queue entry it came from.
    const auto arrived = [&cell, fish, isPlayer] {
        cell.SetTurn(isPlayer);
        cell.SetBoardFish(fish, isPlayer);
    };
    FlyingFish& flyer = BuildFlyingFish(*scene->flights);
    flyer.InitWithFish(fish, false);
    PlaySound("FishReseed");
    const MatchHeader& header = *scene->matchHeader;
    const Vec2 portrait = PlaceOf(isPlayer ? *header.YouImage : *header.OpponentImage);
    return Launch(flyer, portrait, PlaceOf(cell), ReturnSpeed * MoverFishSpeed(), {cell, arrived});
}

Routine MatchTurns::DoOpponentMove() {
    const auto shows = [this](LetterIndex letter) {
        // A letter counts as shown in any state but Blank, so the guess rests on what the board
        // displays.
        return scene->board->GetTargetLetter(letter).LetterState() != LetterState::Blank;
    };
    const std::string word = State().Puzzle->Targets[PickOpponentMoveIndex(State(), shows)];
    const float thinkSpeed = DesignInformation::Instance->OpponentThinkSpeedMultiplier;
    const float dragSpeed = DesignInformation::Instance->OpponentDragSpeedMultiplier;

    PlaySound("OpponentTurn");
    const MatchHeader& header = *scene->matchHeader;
    for (const auto& sign : {header.OpponentWheelIndicator, header.OpponentThinking})
        sign->SetFloat("Speed", thinkSpeed);
    OrvUtils::SetAnimatorTrigger(header.OpponentWheelIndicator, "Show");
    OrvUtils::SetAnimatorTrigger(header.OpponentThinking, "Thinking");
    // The wait is divided by the speed given to the signs, so the drag begins as they end.
    co_await Seconds(ThinkSeconds / thinkSpeed);

    DragSubmissionWidget& wheel = scene->Wheel();
    const DragSubmissionWidget::Tiles tiles = wheel.GetLettersForWord(word);
    // The opponent plays through the wheel's own pointer handlers, with a made-up pointer that
    // starts on the word's first tile.
    PointerEvent pointer{.position = PlaceOf(*tiles.at(0))};
    wheel.SetShowOpponent(true);
    wheel.OnPointerDown(pointer);
    co_await Seconds(LetterPause / dragSpeed);

    for (int next = 1; next < Count(tiles); ++next) {
        // Only the next tile stays enabled, since the straight stroke to it may pass over others.
        wheel.DisableAllBut(*tiles[next]);
        for (float progress = 0; progress < 1;) {
            co_await NextFrame();
            // At 60 frames a second and a drag speed of 1 this adds about 0.067 a frame, so a
            // stroke takes some 15 frames. The clamp makes the last step end exactly on the tile.
            progress = Clamp01(progress + FrameTime() * dragSpeed / StrokeSeconds);
            pointer.position = Lerp(PlaceOf(*tiles[next - 1]), PlaceOf(*tiles[next]), progress);
            wheel.OnDrag(pointer);
        }
        co_await Seconds(LetterPause / dragSpeed);
    }

    co_await Seconds(ReleasePause / dragSpeed);
    wheel.OnPointerUp(pointer);
    // This and the next call undo the changes made for the drag, so the wheel is ready for the
    // player again.
    wheel.EnableAllLetters();
    wheel.SetShowOpponent(false);
}

void MatchTurns::UpdateBoardFishVisuals() {
    UserPuzzleState& state = State();
    if (!state.HasOpponent()) return;
    state.UpdateBoardFishCoordinates();
    const auto& grid = scene->board->CrossTargetLetters;
    for (Cell at(0); at.y < Count(grid); ++at.y) {
        for (at.x = 0; at.x < Count(grid[at.y]); ++at.x) {
            const Ref<TargetLetter>& cell = grid[at.y][at.x];
            // The grid has empty places where no word runs.
            if (!cell) continue;
            const std::optional<BoardFish> theirs = FishAt(state, false, at);
            cell->SetTurn(state.isPlayersTurn);
            // Where both sides have a fish on one cell, the opponent's is shown. The last argument
            // tells whose fish it is, and is true for a cell without one.
            cell->SetBoardFish(theirs ? theirs : FishAt(state, true, at), !theirs);
        }
    }
}

void MatchTurns::ClearBoardFishVisuals() {
    for (const auto& cell : scene->board->GetAllTargetLetters()) {
        if (cell->Fish()) cell->SetBoardFish(std::nullopt, false);
    }
}

void MatchTurns::RememberTints() {
    // Call this after TurnTintedImages is filled and while the images have their own colours. The
    // fade pairs both lists by index and takes these colours as the ones to return to.
    TurnTintedOriginalColor.clear();
    for (const auto& image : TurnTintedImages) TurnTintedOriginalColor.push_back(image->color);
}

Routine MatchTurns::TintUIForActivePlayer() {
    std::vector<Color> startColors;
    // Starting from the present colours lets a fade that begins in the middle of another go on
    // without a jump.
    for (const auto& image : TurnTintedImages) startColors.push_back(image->color);
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress = Clamp01(progress + FrameTime() / TintSeconds);
        for (int i = 0; i < Count(TurnTintedImages); ++i) {
            const Color own = TurnTintedOriginalColor[i];
            // The turn is read every frame, so a change during the fade redirects it. The tint
            // keeps each image's own alpha.
            const Color target = State().isPlayersTurn ? own : OpponentTint.WithAlpha(own.a);
            TurnTintedImages[i]->color = Lerp(startColors[i], target, progress);
        }
    }
}

}  // namespace quenzel
