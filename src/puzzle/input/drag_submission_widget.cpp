/*
 * Turns a drag across the letter tiles into a word. OnPointerDown, OnDrag and OnEndDrag share one
 * path: TileAt finds the tile under the pointer, Touch extends or shortens the selection, and
 * UpdateLines redraws the line. The board hears of each change of the word and gets the finished
 * one when the drag ends. selectedWord is derived from selectedLetters, so the two have to change
 * together.
 */
#include "puzzle/input/drag_submission_widget.h"

#include "puzzle/puzzle_scene.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/helpers/quenzel_extensions.h"
#include "ui/root/frame_rate.h"

namespace quenzel {

void DragSubmissionWidget::Init(Ref<PuzzleScene> board) {
    SubmissionWidget::Init(std::move(board));
    // The selection is cleared while its tiles still exist, since clearing it calls each of them.
    ClearSelection();
    EnableAllLetters();
    QuenzelExtensions::DestroyAndClear(allLetters);
}

void DragSubmissionWidget::SetLetters(const std::vector<std::string>& letters) {
    for (const std::string& letter : letters) {
        DraggableLetter& tile = BuildDraggableLetter(*tileParent);
        tile.Init();
        tile.SetLetter(letter);
        allLetters.emplace_back(tile);
    }
    PlaceLetters();
}

void DragSubmissionWidget::PlaceLetters() {
    // There must be a layout for this number of tiles, with a position for each.
    const DragLayoutConfig& layout = DragLayoutConfigs.at(allLetters.size());
    for (int i = 0; i < Count(allLetters); ++i) {
        allLetters[i]->Object().SetScale(layout.scale).SetLocalPosition(layout.position[i]);
    }
    DragBackground->picture = layout.BackgroundImage;
    TouchTargetMultiplier = layout.TouchTargetMultipler;
}

void DragSubmissionWidget::AnimateMoveLetters() {
    const DragLayoutConfig& layout = DragLayoutConfigs.at(allLetters.size());
    for (int i = 0; i < Count(allLetters); ++i) allLetters[i]->MoveToDestination(layout.position[i]);
}

void DragSubmissionWidget::OnShuffle() {
    const Tiles before = allLetters;
    // Shuffles again until the order differs from the old one. Tiles are compared and not their
    // letters, so swapping two equal letters counts as a change. Fewer than 3 tiles keep their
    // order, yet the board is still told.
    while (Count(allLetters) >= 3 && allLetters == before) {
        for (int n = Count(allLetters); n >= 2; --n) std::swap(allLetters[n - 1], allLetters[RandomInt(0, n)]);
    }
    AnimateMoveLetters();
    Board->OnShuffle();
}

void DragSubmissionWidget::OnPointerDown(const PointerEvent& pointer) {
    ClearSelection();
    // Passing the press on as a drag selects the first tile before the pointer moves.
    OnDrag(pointer);
}

void DragSubmissionWidget::OnDrag(const PointerEvent& pointer) {
    // A drag brings many events, but the exchange lets the first alone request the frame rate.
    // OnEndDrag gives it back under the same name.
    if (!std::exchange(isDragging, true)) RequestFrameRate("DragWidget");
    Board->LetterDragBegin();
    if (DraggableLetter* tile = TileAt(pointer.position)) Touch(*tile);
    UpdateLines(pointer);
}

void DragSubmissionWidget::OnEndDrag(const PointerEvent& pointer) {
    if (std::exchange(isDragging, false)) {
        // The word is submitted before ClearSelection empties it. An end without a drag submits
        // nothing.
        Board->SubmitWord(selectedWord);
        RemoveFrameRateRequest("DragWidget");
    }
    ClearSelection();
    Board->SelectionChanged("");
    UpdateLines(pointer);
}

DraggableLetter* DragSubmissionWidget::TileAt(Vec2 point) const {
    if (allLetters.empty()) return nullptr;
    DraggableLetter* nearest = nullptr;
    float reach = allLetters.front()->Object().Size().y / 2 * TouchTargetMultiplier;
    for (const auto& tile : allLetters) {
        const SceneObject& object = tile->Object();
        // Dividing by the scale gives the distance in the tile's own units, like the reach. A tile
        // 200 high with a multiplier of 1.2 is hit within 120 of its middle.
        const float distance = glm::distance(Vec2(object.WorldPosition()), point) / object.WorldScale().x;
        // The reach shrinks to each hit, so the nearest tile wins and a tie goes to the earlier
        // one. Written as a negation, the test also rejects the NaN that a scale of 0 can give.
        if (!(distance < reach) || IsIn(unselectableLetters, tile)) continue;
        nearest = tile.Get();
        reach = distance;
    }
    return nearest;
}

/// The only way back is onto the tile before the last.
void DragSubmissionWidget::Touch(DraggableLetter& tile) {
    // With C, A, T selected, going back to A drops T and leaves "CA". Touching C or staying on T
    // changes nothing, and returns before the board is told again.
    if (!tile.IsSelected()) {
        tile.SetSelected(true);
        selectedLetters.emplace_back(tile);
    } else if (selectedLetters.size() >= 2 && selectedLetters.end()[-2] == &tile) {
        selectedLetters.back()->SetSelected(false);
        selectedLetters.pop_back();
    } else {
        return;
    }
    selectedWord.clear();
    for (const auto& selected : selectedLetters) selectedWord += selected->Letter();
    Board->SelectionChanged(selectedWord);
}

void DragSubmissionWidget::ClearSelection() {
    for (const auto& tile : std::exchange(selectedLetters, {})) tile->SetSelected(false);
    selectedWord.clear();
}

void DragSubmissionWidget::UpdateLines(const PointerEvent& pointer) {
    PathLine->points.clear();
    for (const auto& tile : selectedLetters) PathLine->points.emplace_back(tile->Object().LocalPosition());
    PathLine->points.push_back(Object().ToLocal(pointer.position));
    if (showOpponent) opponentImage->Object().SetWorldPosition(pointer.position);
}

// Picks a different tile for each character, so "noon" needs two tiles with n and two with o. If
// one is missing the result is empty, not partial.
DragSubmissionWidget::Tiles DragSubmissionWidget::GetLettersForWord(std::string_view word) const {
    Tiles picked;
    for (const char character : word) {
        const auto fits = [&](const auto& tile) {
            return tile->Letter().starts_with(character) && !IsIn(picked, tile);
        };
        const auto tile = std::ranges::find_if(allLetters, fits);
        if (tile == allLetters.end()) return {};
        picked.push_back(*tile);
    }
    return picked;
}

void DragSubmissionWidget::DisableAllBut(const DraggableLetter& letter) {
    // TileAt skips the tiles in this list, so they can't join a selection. It replaces the earlier
    // list, and repeated calls don't add up.
    unselectableLetters = allLetters;
    std::erase(unselectableLetters, &letter);
}

void DragSubmissionWidget::SetOpponent(const OpponentInfo& info) {
    opponentImage->picture = DesignInformation::Instance->ImageForOpponent(info.name, true);
}

void DragSubmissionWidget::SetShowOpponent(bool show) {
    showOpponent = show;
    opponentImage->Object().SetActive(show);
}

}  // namespace quenzel
