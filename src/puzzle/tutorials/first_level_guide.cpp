/*
 * Runs the popups that teach a new player. Both entry points go through Show, which switches the
 * parts on and sets the text; the first level adds a finger animation, the match a highlight on
 * the word's cells. HideL1Ftue undoes them, using the close action that the match popup left
 * behind.
 */
#include "puzzle/tutorials/first_level_guide.h"

#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/flights.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/puzzle_scene.h"

namespace quenzel {

void FirstLevelGuide::Show(std::string text, bool withFinger) {
    PlaySound("ToggleSwitch");
    FtueRoot->SetActive(true);
    FtueSubmissionWidget->SetActive(withFinger);
    FtueFinger->SetActive(withFinger);
    FtuePopupBackground->SetActive(true).BringToFront();
    FtueText->text = std::move(text);
}

void FirstLevelGuide::ShowL1Ftue(bool firstStep, bool fadeIn) {
    // The first step teaches the second target and the next step the first. Trace later follows
    // the word kept here.
    tracedWord = scene->GetPuzzle()->Targets.at(firstStep ? 1 : 0);
    Show(Tr(firstStep ? "S1Text" : "S2Text", tracedWord), true);
    FtueAnimator->SetEnabled(true);
    FtueAnimator->SetBool("Part1", firstStep);
    FtueAnimator->Play(fadeIn ? "Start" : firstStep ? "Part1" : "Part2");
}

void FirstLevelGuide::ShowEventL1Ftue() {
    const UserPuzzleState& state = *scene->state;
    int fish = 0;
    if (!state.Puzzle->TargetLocations().empty()) {
        const TargetLocation& location = state.Puzzle->TargetLocations().front();
        // Each fish on the word's cells adds 1, since true counts as 1.
        for (const auto& [index, cell] : state.BoardFishCoordinates) fish += location.ContainsCoordinates(cell);
        PuzzleBoard& board = *scene->board;
        board.HighlightCrosswordLetters(location, true);
        FtueCloseAction = {board, [&board, &location] { board.HighlightCrosswordLetters(location, false); }};
    }
    Show(Tr("EventL1FTUE", state.Puzzle->Targets.front(), fish), false);
    // The popup is moved only after Show has switched it on.
    FtuePopupBackground->SetWorldPosition(PlaceOf(*matchPopupPlace));
}

void FirstLevelGuide::HideL1Ftue(bool wheelOnly) {
    for (const auto& part : {FtueSubmissionWidget, FtueFinger, FtuePopupBackground}) part->SetActive(false);
    if (!wheelOnly) {
        FtueRoot->SetActive(false);
        FtueAnimator->SetEnabled(false);
    }
    // The action is cleared before it runs, so the highlight is taken back once.
    std::exchange(FtueCloseAction, nullptr)();
}

void FirstLevelGuide::Trace(float progress) {
    std::vector<Vec2>& points = trail->points;
    points.clear();
    for (const auto& tile : scene->Wheel().GetLettersForWord(tracedWord)) {
        points.push_back(trail->Object().ToLocal(PlaceOf(*tile)));
    }
    if (points.size() < 2) return;

    const float along = Clamp01(progress) * static_cast<float>(points.size() - 1);
    // With 4 points, a progress of 0.5 gives 1.5, so stretch 1. Three points stay and the last
    // slides halfway from the second to the third. The limit keeps a progress of 1 in the last
    // stretch, ending on the last tile.
    const int stretch = std::min(static_cast<int>(along), Count(points) - 2);
    points.resize(stretch + 2);
    points.back() = Lerp(points[stretch], points.back(), Eased(Ease::InOut, along - static_cast<float>(stretch)));
    FtueFinger->SetWorldPosition(trail->Object().ToWorld(Vec3(points.back(), 0)));
}

}  // namespace quenzel
