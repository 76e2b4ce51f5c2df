#pragma once

#include "puzzle/board/target_word.h"
#include "puzzle/board/word_layout.h"
#include "state/puzzles/user_puzzle_state.h"

namespace quenzel {

/// The crossword or the word list, kept fitted to its object. Words go by their index among the puzzle's targets.
class PuzzleBoard : public Component {
public:
    /// Replaces the cells with the puzzle's, showing what has been found and hinted.
    void Build(PuzzleScene& scene, const UserPuzzleState& progress);
    /// The space changes when the banner comes or goes.
    void LateUpdate() override;

    WordCells& Word(int wordIndex);
    TargetLetter& GetTargetLetter(LetterIndex at) { return Word(at.word).GetTargetLetter(at.letter); }
    TargetLetter& GetFirstTargetLetter(int wordIndex) { return Word(wordIndex).FirstLetter(); }
    TargetLetter& GetLastTargetLetter(int wordIndex) { return Word(wordIndex).LastLetter(); }
    const std::vector<Ref<TargetLetter>>& GetTargetLetters(int wordIndex) { return Word(wordIndex).AllLetters; }
    /// Every cell once, in the order of the words.
    std::vector<Ref<TargetLetter>> GetAllTargetLetters();
    /// The letters that a cell stands for, in the order of the words: two where words cross.
    std::vector<LetterIndex> Locate(const TargetLetter& cell);
    TargetLetter& CellAt(Cell cell) const { return *CrossTargetLetters.at(cell.y).at(cell.x); }

    void ShakeWord(int wordIndex) { Word(wordIndex).ShakeWord(); }
    void HighlightCrosswordLetters(const TargetLocation& coords, bool doHighlight);
    /// Finishes every reveal under way, for a board that is about to be hidden.
    void Settle();

    // Events of the screen's animations

    void AnimateShowWords();
    /// A wave runs through the cells.
    void Cheer();
    void TransitionWordsOut();

    /// The parent of the cells or rows, which is scaled.
    Ref<SceneObject> WordsList;
    /// Squares without a letter are empty.
    Grid<Ref<TargetLetter>> CrossTargetLetters;
    std::vector<CrossTargetWord> CrossTargetWords;
    std::vector<Ref<TargetWord>> TargetWords;
    WordLayoutCandidate DisplayedWords;

private:
    int WordCount() const { return Count(CrossTargetWords) + Count(TargetWords); }
    void BuildCrossword(const CrossModePuzzleConfig& layout);
    void BuildWordList(const Puzzle& puzzle);
    void LayoutWords();
    void LayoutWordsList();
    Routine HighFrameBloop(int steps);

    /// The board's own size, and that of the space it was last fitted to.
    Vec2 extent{0};
    Vec2 fittedSpace{0};
};

}  // namespace quenzel
