/*
 * Runs the game frame by frame in this process and acts on it through simulated touches. Waiting
 * means stepping the engine, so limits are in simulated seconds, not real ones. Gestures end in
 * Drag: the named Tap and Spell first poll the screen until their targets stand still, then pass
 * on the points. Boot replaces the whole game but keeps the options, and with them the data
 * folder, so a restarted game finds the save of the one before.
 */
#include "driver/driver.h"

#include "base/text.h"
#include "driver/view.h"
#include "engine/input/input.h"
#include "puzzle/puzzle_scene.h"
#include "state/player/user_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

constexpr double ButtonPatience = 6;

// Searches from the back, so that of several buttons with one name the last listed is taken.
std::optional<Vec2> FindButton(std::string_view name) {
    const auto buttons = view::Buttons();
    for (const view::Target& button : buttons | std::views::reverse) {
        if (button.name == name) return button.point;
    }
    return std::nullopt;
}

}  // namespace

// The seed is read before the options are moved from, because `chance` is declared ahead of
// `options`. `scratch` is declared ahead of `game`, so the temporary folder outlives the game that
// uses it.
Driver::Driver(EngineOptions wanted) : chance(wanted.seed), options(std::move(wanted)) {
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
    if (!options.simulatedStart) options.simulatedStart = DefaultStart;
    Boot();
}

void Driver::Boot() {
    // The old game is destroyed before the new one is built, so the two never exist side by side.
    game.emplace(options);
    // Taking the list leaves it empty, so an answer serves one start only. It is handed over
    // before the first frame is stepped.
    for (const auto& [request, answer] : std::exchange(answersAtStart, {}))
        game->platform.standIns.Script(request, answer);
    if (!WaitUntil([this] { return Window().has_value(); })) throw DriveError("No screen opens");
}

void Driver::Restart(std::optional<Clock::Instant> at) {
    game->engine.SetPaused(true);
    // The time reached is read while the old game still exists; Boot then starts the new one from
    // it.
    options.simulatedStart = at.value_or(Clock::Get().UtcNow());
    Boot();
}

void Driver::RestartWith(const std::function<void()>& edit) {
    // The edit works on the running game's state, which must be saved before Restart discards that
    // game.
    edit();
    UserState::Instance->SaveState();
    Restart();
}

void Driver::Step(int frames) {
    while (frames-- > 0) game->engine.Step(StepSeconds);
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.1 seconds is 6 steps, and less than half a frame is none.
    Step(Saturate(std::round(seconds / StepSeconds)));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no time, and
    // once more after the last step before giving up.
    for (double waited = 0; !condition(); waited += StepSeconds) {
        if (waited >= seconds) return false;
        Step();
    }
    return true;
}

void Driver::Away(double seconds) {
    game->engine.SetPaused(true);
    // The clock jumps while the game is paused, so no frames run for the time away. The step after
    // resuming gives the game one frame at the new time.
    Clock::Get().Skip(seconds);
    game->engine.SetPaused(false);
    Step();
}

void Driver::Script(StandInRequest request, StandInAnswer answer) {
    using enum StandInRequest;
    if (request == StoreStart || request == VideoLoad || request == SocialStart) {
        answersAtStart.emplace_back(request, answer);
    } else {
        game->platform.standIns.Script(request, answer);
    }
}

void Driver::Tap(Vec2 point) {
    Drag({&point, 1});
}

void Driver::Tap(std::string_view button) {
    // A button that is still sliding in could slip away from under the finger.
    std::optional<Vec2> point;
    // Compares the button's place with that of the previous check, one frame earlier, so at least
    // two checks are needed. A shift of less than 4 passes; if the button vanishes, the comparison
    // starts again.
    const auto standsStill = [&] {
        const auto before = std::exchange(point, FindButton(button));
        return point && before && glm::distance(*point, *before) < 4;
    };
    if (!WaitUntil(standsStill, ButtonPatience)) throw DriveError("No button {} can be tapped: {}", button, Describe());
    Tap(*point);
}

// Needs at least one point. Frames are stepped after each touch event so that the game sees them
// one by one: three points take 1 + 2 + 2 + 1 = 6 frames.
void Driver::Drag(std::span<const Vec2> points) {
    Input::Get().Press(points.front());
    Step();
    for (const Vec2 point : points.subspan(1)) {
        Input::Get().Move(point);
        Step(2);
    }
    Input::Get().Release(points.back());
    Step();
}

void Driver::Spell(std::string_view word) {
    if (word.empty()) throw DriveError("There is nothing to spell");
    std::vector<view::Target> tiles;
    // Unlike a button, the tiles must not have moved at all between two frames, and an empty wheel
    // does not count as still.
    const auto standStill = [&] {
        const auto before = std::exchange(tiles, view::Tiles());
        return !tiles.empty() && std::ranges::equal(tiles, before, {}, &view::Target::point, &view::Target::point);
    };
    if (!WaitUntil(standStill, ButtonPatience)) throw DriveError("The wheel cannot be reached: {}", Describe());

    std::vector<Vec2> points;
    for (const char letter : ToUpper(word)) {
        const auto tile = std::ranges::find(tiles, std::string(1, letter), &view::Target::name);
        if (tile == tiles.end()) throw DriveError("The wheel cannot spell {}", word);
        points.push_back(tile->point);
        // A used tile is taken out, so a repeated letter needs another tile: "noon" needs two of N
        // and two of O. As the drag comes after the loop, a word that cannot be spelled causes no
        // touch.
        tiles.erase(tile);
    }
    Drag(points);
}

// Empty when no puzzle is on screen or the puzzle is complete, so callers must check before taking
// the first word. FoundWords runs parallel to Targets.
std::vector<std::string> Driver::Unfound() const {
    const PuzzleScene* scene = view::PuzzleScreen();
    if (!scene || scene->state->IsComplete) return {};
    const Puzzle& puzzle = *scene->GetPuzzle();
    std::vector<std::string> words;
    for (int i = 0; i < Count(puzzle.Targets); ++i) {
        if (!scene->state->FoundWords[i]) words.push_back(puzzle.Targets[i]);
    }
    // The first level takes its second word first.
    if (puzzle.IsProgressionPuzzle() && puzzle.PuzzleIndex == 0 && words.size() > 1) std::swap(words[0], words[1]);
    return words;
}

bool Driver::CanTap(std::string_view button) const {
    return FindButton(button).has_value();
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(
        view::Texts(), [text](const Text* shown) { return shown->PlainText().find(text) != std::string::npos; });
}

std::optional<WindowType> Driver::Window() const {
    // The manager itself is tested too, since Boot polls this before it has stepped the new game
    // at all.
    if (!UIManager::Instance || !UIManager::Instance->ActiveScene) return std::nullopt;
    return UIManager::Instance->ActiveScene->WindowType();
}

OverlayType Driver::Overlay() const {
    return UIManager::Instance->OverlayManager->ActiveType;
}

void Driver::Await(WindowType window, double seconds) {
    // Being the active window is not enough; the switch between screens must have ended as well.
    const auto arrived = [&] { return Window() == window && !UIManager::Instance->IsSwitchingScreens(); };
    if (!WaitUntil(arrived, seconds)) throw DriveError("{} does not open: {}", NameOf(window), Describe());
}

void Driver::Await(OverlayType overlay, double seconds) {
    const auto arrived = [&] { return Overlay() == overlay; };
    if (!WaitUntil(arrived, seconds)) throw DriveError("The overlay is not {}: {}", NameOf(overlay), Describe());
}

Bitmap Driver::Capture() {
    // Made at the first capture and kept across restarts, so a run without pictures never creates
    // one.
    if (!display) display.emplace();
    return display->Capture();
}

std::string Driver::Describe() const {
    std::vector<std::string> names;
    for (const view::Target& button : view::Buttons()) names.push_back(button.name);
    return fmt::format("window {}, overlay {}, buttons [{}]", Window() ? NameOf(*Window()) : "none", NameOf(Overlay()),
                       fmt::join(names, " "));
}

}  // namespace quenzel
