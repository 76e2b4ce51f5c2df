#pragma once

#include "puzzle/board/target_letter.h"

namespace quenzel {

/// The cells of a target word in reading order, on either kind of board.
class WordCells {
public:
    virtual ~WordCells() = default;

    TargetLetter& FirstLetter() const { return *AllLetters.front(); }
    TargetLetter& LastLetter() const { return *AllLetters.back(); }
    TargetLetter& GetTargetLetter(int index) const { return *AllLetters.at(index); }
    int NumLetters() const { return Count(AllLetters); }

    void ShowLetters();
    virtual void HintLetter(int index) { GetTargetLetter(index).SetLetterState(LetterState::Hinted); }
    void ClearSelection();

    void StartBloops(int row);
    void StartTransitionsOut();
    /// Reveals the cells one after another. Each callback gets the cell that has just finished.
    void AnimateWordFound(Callback<TargetLetter&> OnLetterComplete, Callback<TargetLetter&> OnWordComplete);
    virtual void ShakeWord() = 0;

    std::vector<Ref<TargetLetter>> AllLetters;
};

/// A row of the word list, which owns its cells.
class TargetWord : public Component, public WordCells {
public:
    void SetWord(std::string newWord, LetterState defaultLetterState, bool isChallenge);
    const std::string& Word() const { return word; }
    bool IsChallenge() const { return FirstLetter().IsChallenge; }
    void ShakeWord() override;

    Ref<Animator> animator;

private:
    std::string word;
};

/// A word of the crossword, which shares its cells with the words that cross it.
class CrossTargetWord : public WordCells {
public:
    explicit CrossTargetWord(std::vector<Ref<TargetLetter>> letters) { AllLetters = std::move(letters); }

    /// A cell that a crossing word has filled stays found.
    void HintLetter(int index) override;
    void ShakeWord() override;
};

/// The row is placed by the middle of its top edge.
TargetWord& BuildTargetWord(SceneObject& parent);

}  // namespace quenzel
