/*
 * Runs the cells of a word as a group: most calls go through AllLetters in reading order and pass
 * the request on to each cell. A TargetWord creates and destroys its cells in SetWord, while a
 * CrossTargetWord is given cells that exist already.
 */
#include "puzzle/board/target_word.h"

#include "puzzle/board/word_layout.h"
#include "state/helpers/orv_utils.h"
#include "state/helpers/quenzel_extensions.h"

namespace quenzel {

void WordCells::ShowLetters() {
    for (const auto& cell : AllLetters) cell->SetLetterState(LetterState::Found);
}

void WordCells::ClearSelection() {
    for (const auto& cell : AllLetters) cell->SetSelectState(false);
}

void WordCells::StartBloops(int row) {
    for (const auto& cell : AllLetters) cell->StartBloop(row);
}

void WordCells::StartTransitionsOut() {
    for (const auto& cell : AllLetters) cell->StartTransitionOut();
}

void WordCells::AnimateWordFound(Callback<TargetLetter&> OnLetterComplete, Callback<TargetLetter&> OnWordComplete) {
    for (int col = 0; col < NumLetters(); ++col) {
        TargetLetter& cell = GetTargetLetter(col);
        const bool isLast = col == NumLetters() - 1;
        // The callbacks are copied into the closure because it can run after this function has
        // returned. The last cell reports its letter first and then the word; a word without cells
        // calls neither.
        const auto done = [=, &cell] {
            OnLetterComplete(cell);
            if (isLast) OnWordComplete(cell);
        };
        cell.BloopReveal(col, {cell, done});
    }
}

void TargetWord::SetWord(std::string newWord, LetterState defaultLetterState, bool isChallenge) {
    // The old cells go first, since this row owns them and AllLetters is filled anew below.
    QuenzelExtensions::DestroyAndClear(AllLetters);
    word = std::move(newWord);
    Object().SetSize(Vec2(Count(word), 1) * ListPitch);
    for (int index = 0; index < Count(word); ++index) {
        TargetLetter& cell = BuildTargetLetter(Object());
        cell.Init(defaultLetterState, word.substr(index, 1), isChallenge);
        // Counted from the row's left edge to the middle of the cell: index 0 is at 120 and index
        // 1 at 360.
        cell.Object().At(Anchor::Left, {(static_cast<float>(index) + 0.5f) * ListPitch, 0});
        AllLetters.emplace_back(cell);
    }
}

void TargetWord::ShakeWord() {
    OrvUtils::SetAnimatorTrigger(animator, "Shake");
}

void CrossTargetWord::HintLetter(int index) {
    if (GetTargetLetter(index).LetterState() != LetterState::Found) WordCells::HintLetter(index);
}

// There is no row object to shake here, so the cells shake one by one, including those shared with
// crossing words.
void CrossTargetWord::ShakeWord() {
    for (const auto& cell : AllLetters) cell->StartShake();
}

}  // namespace quenzel
