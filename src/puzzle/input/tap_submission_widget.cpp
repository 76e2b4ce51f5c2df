/*
 * Builds a word from tapped tiles and reports it to the board. selectedWord and selectedLetters
 * grow and shrink together, so the word is the selected tiles' texts joined in tap order. Init
 * must set the board before the first tap, which reports to it.
 */
#include "puzzle/input/tap_submission_widget.h"

#include "puzzle/puzzle_scene.h"

namespace quenzel {

void SelectableLetter::Pressed() {
    widget->LetterTapped(*this);
}

void SelectableLetter::ForcePressed() {
    IsPressed = true;
    UpdateColor();
}

void SelectableLetter::ForceUnpressed() {
    IsPressed = false;
    UpdateColor();
}

void SelectableLetter::UpdateColor() {
    image->color = IsPressed ? Color{0, 1, 1} : Color{0.5f, 0.5f, 0.5f};
}

void TapSubmissionWidget::Init(Ref<PuzzleScene> board) {
    SubmissionWidget::Init(std::move(board));
    selectedWord.clear();
    selectedLetters.clear();
    allLetters.clear();
}

void TapSubmissionWidget::SetLetters(const std::vector<std::string>& letters) {
    for (const std::string& letter : letters) {
        SelectableLetter& tile = BuildSelectableLetter(*this);
        tile.Init();
        tile.LetterText->text = letter;
        allLetters.emplace_back(tile);
    }
}

void TapSubmissionWidget::SelectLetter(SelectableLetter& l) {
    selectedWord += l.LetterText->text;
    selectedLetters.emplace_back(l);
    l.ForcePressed();
    Board->SelectionChanged(selectedWord);
}

void TapSubmissionWidget::DeselectLetter(SelectableLetter& l) {
    while (l.IsPressed && !selectedLetters.empty()) {
        SelectableLetter& last = *selectedLetters.back();
        // A tile's text may be longer than one byte, so its whole length is cut off: with "QU"
        // last, "AQU" becomes "A".
        selectedWord.resize(selectedWord.size() - last.LetterText->text.size());
        last.ForceUnpressed();
        selectedLetters.pop_back();
    }
    Board->SelectionChanged(selectedWord);
}

void TapSubmissionWidget::SubmitWord() {
    Board->SubmitWord(selectedWord);
    // Taking back the first letter takes back the rest, so this empties the selection and reports
    // the empty word. It follows the submission, which needs selectedWord intact.
    if (!selectedLetters.empty()) DeselectLetter(*selectedLetters.front());
}

}  // namespace quenzel
