#pragma once

#include "engine/ui/text.h"
#include "puzzle/input/submission_widget.h"

namespace quenzel {

class TapSubmissionWidget;

/// A tile of the tap widget.
class SelectableLetter : public Component {
public:
    void Init() { UpdateColor(); }
    void Pressed();
    void ForcePressed();
    void ForceUnpressed();

    Ref<TapSubmissionWidget> widget;
    Ref<Text> LetterText;
    Ref<Graphic> image;
    bool IsPressed = false;

private:
    void UpdateColor();
};

/// Letters that are tapped in order, and a button that submits them.
class TapSubmissionWidget : public SubmissionWidget {
public:
    void Init(Ref<PuzzleScene> board) override;
    void SetLetters(const std::vector<std::string>& letters) override;

    void LetterTapped(SelectableLetter& l) { l.IsPressed ? DeselectLetter(l) : SelectLetter(l); }
    void SelectLetter(SelectableLetter& l);
    /// The letters selected after it go with it.
    void DeselectLetter(SelectableLetter& l);
    void SubmitWord();

    Ref<SceneObject> tileParent;

private:
    std::string selectedWord;
    std::vector<Ref<SelectableLetter>> selectedLetters, allLetters;
};

SelectableLetter& BuildSelectableLetter(TapSubmissionWidget& widget);
TapSubmissionWidget& BuildTapSubmissionWidget(SceneObject& parent);

}  // namespace quenzel
