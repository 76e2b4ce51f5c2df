/*
 * Runs one letter cell: which of its faces is visible, how its reveals are animated and what a tap
 * does. State changes end in UpdateUI, which works out the visible parts afresh from the fields. A
 * reveal first records a pending state and starts an animation, whose events then call Reveal or
 * RevealHint to show that state and FinishedReveal to notify those waiting. A cell that cannot
 * animate goes through Settle instead. Fish on the cell have an animator of their own.
 */
#include "puzzle/board/target_letter.h"

#include "base/random.h"
#include "engine/audio/audio.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/turns/match_header.h"
#include "state/helpers/orv_utils.h"

namespace quenzel {
namespace {

using enum LetterState;

constexpr float StepSeconds = 0.1f;

/// The speed at which a pause of one second lasts so many steps.
float DelayValue(float step) {
    // The animator takes a speed, not a time: 3 steps are 0.3 seconds and give about 3.33. Step 0
    // would divide by zero, so very short delays get a high fixed speed.
    constexpr float ShortestDelay = 0.0001f, AtOnce = 9999;
    return step * StepSeconds >= ShortestDelay ? 1 / (step * StepSeconds) : AtOnce;
}

bool IsSameFish(const std::optional<BoardFish>& a, const std::optional<BoardFish>& b) {
    // Two empty values count as the same and an empty one differs from any fish. Otherwise only
    // the Fish member is compared.
    return a && b ? a->Fish == b->Fish : !a && !b;
}

}  // namespace

void TargetLetter::Init(quenzel::LetterState state, std::string l, bool isChallenge) {
    letter = std::move(l);
    IsChallenge = isChallenge;
    // Comes last because it refreshes the display, which reads the letter and the challenge flag.
    SetLetterState(state);
}

void TargetLetter::UpdateUI() {
    for (const auto& text : LetterText) text->text = letter;
    UpdateFish();

    const bool blank = letterState == Blank, hinted = letterState == Hinted, found = letterState == Found;
    // Found outranks the highlight, and the highlight outranks the select state. A blank cell
    // shows its plain or challenge face only when neither of those two applies.
    const bool plain = blank && !selectState && !highlight;
    HighlightState->SetActive(!found && highlight);
    HighlightHintLetter->SetActive(hinted && highlight);
    SelectLetterState->SetActive(blank && selectState && !highlight);
    BlankState->SetActive(plain && !IsChallenge);
    ChallengeState->SetActive(plain && IsChallenge);
    FoundState->SetActive(found);
    HintedState->SetActive(hinted && !IsChallenge && !highlight);
    // Copies the state set on the line above, so the two must stay in this order.
    HintedLetter->SetActive(HintedState->IsActive());
    HintedChallengeState->SetActive(hinted && IsChallenge);
    // While the cell is offered for selection this button is off, even if it is found or holds a
    // fish.
    tapButton->SetEnabled(!selectState && (found || boardFish));
}

void TargetLetter::UpdateFish() {
    fishAnimator->Object().SetActive(boardFish.has_value());
    if (!boardFish) return;
    for (const auto& image : boardFishImages) image->picture = boardFish->Fish->FishConfig().FishTileImage();
    if (letterState == Found) {
        fishAnimator->SetTrigger("Collect");
    } else {
        // A fish is big during its owner's turn: the player's when both flags are true, the
        // opponent's when both are false.
        fishAnimator->SetBool("IsBig", isPlayerFish == isPlayersTurn);
    }
}

// A hidden animator keeps the trigger until it is shown, so a board that a list covers still appears.
void TargetLetter::TriggerAfter(float step, std::string_view trigger) {
    // The delay is set before the trigger that uses it. Bloop, reveal and cheer share this one
    // value, so a later call overwrites it.
    animator->SetFloat("Delay", DelayValue(step));
    animator->SetTrigger(trigger);
}

void TargetLetter::StartBloop(int row) {
    TriggerAfter(static_cast<float>(row), "BloopIn");
}

void TargetLetter::BloopReveal(int col, Action OnDone) {
    // The callback is stored before the check below, because Settle runs the stored callbacks at
    // once on a cell that cannot animate.
    DoneReveal.Add(std::move(OnDone));
    pendingLetterState = Found;
    if (!CanAnimate()) return Settle();
    // Even the shortest pause takes a frame, in which a letter that has just landed would be missing.
    col == 0 ? animator->Play("Reveal") : TriggerAfter(static_cast<float>(col), "Reveal");
}

void TargetLetter::AnimateRevealHint() {
    PlaySound("HintLetterRevealed");
    // Taking the larger state keeps a pending Found from being lowered to Hinted when a hint
    // arrives during a word's reveal.
    pendingLetterState = std::max(pendingLetterState, Hinted);
    CanAnimate() ? animator->SetTrigger("RevealHint") : RevealHint();
}

void TargetLetter::StartShake() {
    OrvUtils::SetAnimatorTrigger(animator, "Shake");
}

void TargetLetter::StartCheer(float step) {
    TriggerAfter(step, "Cheer");
}

void TargetLetter::StartTransitionOut() {
    OrvUtils::SetAnimatorTrigger(animator, "TransitionOut");
}

// Shows the pending state before running the callbacks, so they find the cell already in its new
// state. It makes no sound, unlike Reveal.
void TargetLetter::Settle() {
    RevealHint();
    FinishedReveal();
}

void TargetLetter::Reveal() {
    PlaySound("LetterPlaced");
    RevealHint();
}

void TargetLetter::RevealHint() {
    // A cell never steps back here: one that is Found with Hinted pending stays Found.
    SetLetterState(std::max(letterState, pendingLetterState));
}

void TargetLetter::OnTap() {
    // A found cell reports its letter even if it also holds a fish.
    if (letterState == Found) {
        ContainingScene->LetterWasTapped(*this);
    } else if (boardFish) {
        ContainingScene->matchHeader->ShowBoardFishTooltip(*this, *boardFish);
    }
}

void TargetLetter::SetTurn(bool isPlayerTurn) {
    // The turn affects only the size of a fish, so a cell without one stores the flag and skips
    // the refresh.
    if (std::exchange(isPlayersTurn, isPlayerTurn) != isPlayerTurn && boardFish) UpdateUI();
}

void TargetLetter::SetBoardFish(std::optional<BoardFish> fish, bool isPlayers) {
    // Leaving early for the same fish and owner keeps its bobbing going, instead of drawing new
    // random values and resetting it.
    if (IsSameFish(fish, boardFish) && isPlayers == isPlayerFish) return;
    boardFish = std::move(fish);
    isPlayerFish = isPlayers;
    fishAnimator->SetFloat("BobSpeed", RandomFloat(0.6f, 0.8f));
    fishAnimator->SetFloat("BobOffset", RandomFloat(0, 1));
    fishAnimator->SetBool("IsPlayer", isPlayers);
    UpdateUI();
    // Follows UpdateUI, which has by then made the fish's object active and given it the right
    // picture.
    if (boardFish) fishAnimator->SetTrigger("Reset");
}

}  // namespace quenzel
