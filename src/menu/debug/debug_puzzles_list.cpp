/*
 * Fills a scrolling list with one row per progression puzzle, and opens a puzzle by storing it as
 * the current one before switching screens. Rows are built once, inactive, and Update then
 * switches them on and off by scroll position. A row's index doubles as its puzzle's progression
 * index for the completion ticks.
 */
#include "menu/debug/debug_puzzles_list.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/shorthands.h"
#include "state/puzzles/puzzle_manager.h"

namespace quenzel {
namespace {

void Open(const Puzzle& puzzle) {
    UX().CurrentPuzzle = &puzzle;
    UI().ShowScreen(WindowType::PuzzleScene);
}

}  // namespace

void MainMenuPuzzleItem::Init(Action select, std::string title) {
    OnSelect = std::move(select);
    Title->text = std::move(title);
    SetIsComplete(false);
}

void DebugPuzzlesList::Awake() {
    OrvWindow::Awake();
    if (UIManager::Instance) Init();
}

void DebugPuzzlesList::Init() {
    if (AllItems.empty()) {
        for (const Puzzle& puzzle : PuzzleManager::PROGRESSION_PUZZLES()) {
            MainMenuPuzzleItem& item = BuildMainMenuPuzzleItem(*list->content, Count(AllItems));
            // The action keeps a reference, so the puzzles must outlive the rows.
            item.Init({*this, [&puzzle] { Open(puzzle); }}, puzzle.DebugTitle());
            AllItems.push_back(item);
        }
        list->content->SetHeight(RowPitch * static_cast<float>(AllItems.size()));
    }
    UpdateIsComplete();
}

void DebugPuzzlesList::Update() {
    // Keeps two spare rows at each end: a position of 1600 and a view 1600 high give rows 8 to 21.
    const float first = list->Position() / RowPitch - 2, last = first + list->Object().Size().y / RowPitch + 3;
    for (int i = 0; i < Count(AllItems); ++i) {
        AllItems[i]->Object().SetActive(static_cast<float>(i) >= first && static_cast<float>(i) <= last);
    }
}

void DebugPuzzlesList::UpdateIsComplete() {
    for (int i = 0; i < Count(AllItems); ++i) AllItems[i]->SetIsComplete(User().IsPuzzleComplete(i));
}

void DebugPuzzlesList::OnRandomBoard() {
    Open(PuzzleManager::GetRandomPuzzle());
}

void DebugPuzzlesList::ResetProgress() {
    User().ResetProgress();
    UpdateIsComplete();
}

void DebugPuzzlesList::OnBack() {
    UI().ShowScreen(WindowType::MainMenuScene);
}

}  // namespace quenzel
