#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/tanks/fish.h"

namespace quenzel {

class PuzzleScene;

/// In the order in which a cell passes through them.
enum class LetterState { Blank, Hinted, Found };

/// The cell of one letter of a target word. A reveal takes two steps: it is begun with a pending state, which the
/// cell shows when its animation gets there. A hidden cell takes both steps at once.
class TargetLetter : public Component {
public:
    /// The side of a cell's face.
    static constexpr float Size = 206;

    void Init(quenzel::LetterState state, std::string l, bool isChallenge);
    void UpdateUI();

    quenzel::LetterState LetterState() const { return letterState; }
    const std::string& Letter() const { return letter; }
    void SetLetterState(quenzel::LetterState state) { Show(letterState, state); }
    /// Offers it as a bullseye's target.
    void SetSelectState(bool selectable) { Show(selectState, selectable); }
    void SetHighlight(bool highlighted) { Show(highlight, highlighted); }

    // Animations. A step is a tenth of a second of delay.

    void StartBloop(int row);
    void BloopReveal(int col, Action OnDone);
    void AnimateRevealHint();
    void StartShake();
    void StartCheer(float step);
    void StartTransitionOut();
    /// Finishes the reveals under way now.
    void Settle();

    // Animation events

    void Reveal();
    void RevealHint();
    void FinishedReveal() { std::exchange(DoneReveal, {})(); }

    // Buttons

    void OnTap();
    void SelectLetter() { SelectCallback(*this); }

    // Matches

    void SetTurn(bool isPlayerTurn);
    void SetBoardFish(std::optional<BoardFish> fish, bool isPlayers);
    const std::optional<BoardFish>& Fish() const { return boardFish; }

    Ref<PuzzleScene> ContainingScene;
    Callback<TargetLetter&> SelectCallback;
    bool IsChallenge = false;

    std::vector<Ref<Text>> LetterText;
    Ref<SceneObject> BlankState, ChallengeState, SelectLetterState, FoundState;
    Ref<SceneObject> HintedState, HintedLetter, HintedChallengeState;
    Ref<SceneObject> HighlightState, HighlightHintLetter;
    Ref<Button> tapButton;
    Ref<Animator> animator, fishAnimator;
    std::vector<Ref<Image>> boardFishImages;

private:
    template <class T>
    void Show(T& field, T value) {
        field = value;
        UpdateUI();
    }

    bool CanAnimate() const { return animator->IsActiveAndEnabled(); }
    void TriggerAfter(float step, std::string_view trigger);
    void UpdateFish();

    quenzel::LetterState letterState = LetterState::Blank;
    quenzel::LetterState pendingLetterState = LetterState::Blank;
    std::string letter;
    bool selectState = false;
    bool highlight = false;
    /// Two crossing words may both be waiting for this cell.
    CallbackList<> DoneReveal;

    std::optional<BoardFish> boardFish;
    bool isPlayerFish = false;
    bool isPlayersTurn = false;
};

/// It is invisible until its bloop.
TargetLetter& BuildTargetLetter(SceneObject& parent);
/// Makes an object look like a found cell. The result is its letter.
Text& PaintFoundTile(SceneObject& object);

}  // namespace quenzel
