/*
 * Shows the word being selected, has the puzzle state judge a submitted one and plays the outcome.
 * SubmitWord changes the state first and then chooses sounds, verdicts and flights from the
 * result, so the state runs ahead of the screen while letters fly. A new target word flies letter
 * by letter to its cells, and once the last letter is revealed OnWordRevealed updates the buttons,
 * sends off any hint and starts the queued fish. A new bonus word flies whole to the bonus count,
 * which changes when it lands.
 */
#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/flights.h"
#include "puzzle/praise.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/turns/match_turns.h"
#include "puzzle/tutorials/first_level_guide.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/feel_good_message.h"

namespace quenzel {
namespace {

constexpr float LetterFlightSeconds = 0.2f;
constexpr float LetterStagger = 0.05f;
constexpr float LetterWavyness = 0.25f;
constexpr float WordFlightSeconds = 0.5f;
constexpr float GlowFlightSeconds = 0.5f;
constexpr int HighestNote = 10;

/// The notes rise with each letter, and a finished word has one of its own.
int GetSoundNum(int wordLength, bool isWordComplete) {
    // A finished word gives LetterSelect-1. Otherwise the length is capped, so a selection of 12
    // letters plays LetterSelect10.
    return isWordComplete ? -1 : std::min(wordLength, HighestNote);
}

void PlayNote(std::string_view word, bool isWordComplete) {
    PlaySound(fmt::format("LetterSelect{}", GetSoundNum(Count(word), isWordComplete)));
}

}  // namespace

void PuzzleScene::SelectionChanged(const std::string& newSelection) {
    DelayPulses();
    // Dropping a letter changes the selection too and plays a note, while the same selection
    // reported twice stays silent.
    if (newSelection != SelectedWordText->text && !newSelection.empty()) {
        PlayNote(newSelection, false);
        // Clears a verdict still on show, which shares its place with the selected word.
        if (!state->IsComplete) animator->SetTrigger("InterruptAnimation");
    }
    SelectedWordText->text = newSelection;
    SelectedWordBackground->SetActive(!newSelection.empty());
}

void PuzzleScene::SubmitWord(std::string word) {
    using enum SubmitWordResultType;
    if (state->IsComplete || UIManager::Instance->IsSwitchingScreens()) return;
    RecordTimeSpent();

    // Judging passes the turn and takes the caught fish off the board.
    const bool wasPlayersTurn = state->isPlayersTurn;
    const auto fishCells = wasPlayersTurn ? state->BoardFishCoordinates : state->OpponentFishCoordinates;
    const SubmitWordResult result = state->SubmitWord(word);

    switch (result.ResultType) {
        case NewTargetWord:
            // The fish are only queued here; OnWordRevealed pumps the queue once the letters are
            // in place.
            turns->PopulateFishQueueForWordIndex(state->Puzzle->GetTargetWordIndex(word), wasPlayersTurn, fishCells);
            PlayNewTargetWord(word, result.NewHintIndex, wasPlayersTurn);
            break;
        case DupeTargetWord:
            PlayDupe(word, "DupeTarget", "FoundTarget");
            board->ShakeWord(state->Puzzle->GetTargetWordIndex(word));
            animator->SetTrigger("DupeWord");
            DupeWordText->text = word;
            break;
        case NewBonusWord: PlayNewBonusWord(word); break;
        case DupeBonusWord:
            PlayDupe(word, "DupeBonus", "FoundBonus");
            animator->SetTrigger("BonusWord");
            break;
        case InvalidWord:
            // The first level's script refuses even a drag that picked up no letter, which has nothing to show.
            if (!word.empty()) PlayRefusal(word, "InvalidWord");
            break;
        case WordTooShort:
            PlayRefusal(word, "WordTooShort");
            ShowMessage(Tr("ShortWord", word.size()));
            break;
        case EmptyWord:
        case SingleLetter: break;
    }

    // A new target word is left out because PlayNewTargetWord hides the guide and its call to
    // TryShowFTUEOverlay brings up the next step.
    if (IsFirstLevel() && result.ResultType != NewTargetWord) guide->ShowL1Ftue(!state->FoundWords.at(1), false);
    // Judging may have passed the turn, so the controls are covered while the opponent plays.
    if (!state->IsComplete && !state->isPlayersTurn) inputScrim->SetActive(true);
}

void PuzzleScene::PlayNewTargetWord(const std::string& word, std::optional<LetterIndex> hint, bool wasPlayersTurn) {
    if (guide->FtueRoot->IsActive()) guide->HideL1Ftue(false);
    PlayNote(word, true);
    PlaySound("FormWord");
    const RoutineHandle smooth = Run(HoldFrameRateUntilStopped("WordAnimate"));

    const int wordIndex = state->Puzzle->GetTargetWordIndex(word);
    // The frame-rate hold is released first, because OnWordRevealed returns early when the screen
    // is switching.
    const Action wordRevealed{*this, [=, this] {
                                  smooth.Stop();
                                  OnWordRevealed(wordIndex, hint);
                              }};
    for (int i = 0; i < Count(word); ++i) {
        const LetterIndex letter{wordIndex, i};
        // Only the last letter carries the word's callback. In a word of five it sets off 4 x 0.05
        // = 0.2 s after the first and, with a flight of 0.2 s, lands at 0.4 s.
        const Action revealed = i == Count(word) - 1 ? wordRevealed : Action();
        const Action landed{*this, [=, this] { AnimateLetterFound(letter, revealed); }};

        FlyingLetter& flyer = BuildFlyingLetter(*flights);
        flyer.SetLetter(word.substr(i, 1));
        flyer.SetWavyness(LetterWavyness).Object().scale = board->WordsList->scale;
        flyer.Init(PlaceOf(*SelectedWordBackground), PlaceOf(board->GetTargetLetter(letter)), landed,
                   LetterStagger * static_cast<float>(i), LetterFlightSeconds);
    }
    // The state already counts the word, so a prompt can come up while its letters are still
    // flying.
    TryShowFTUEOverlay();
    // Praise is kept from the opponent's words, from a word about to introduce the dictionary and
    // from the one that completes the puzzle.
    if (wasPlayersTurn && !IntroducesDictionary(word) && !state->IsComplete) CheckForFeelGoodMessage(word);
}

void PuzzleScene::AnimateLetterFound(LetterIndex letter, Action OnLetterComplete) {
    board->GetTargetLetter(letter).BloopReveal(0, std::move(OnLetterComplete));
}

void PuzzleScene::OnWordRevealed(int wordIndex, std::optional<LetterIndex> hint) {
    // The player may have started to leave while the letters were flying.
    if (UIManager::Instance->IsSwitchingScreens()) return;
    if (hint) {
        // The hinted cell came with the judged result. The glow only shows it, flying from the
        // word's last letter.
        TargetLetter& cell = board->GetTargetLetter(*hint);
        const auto landed = [&cell] {
            PlaySound("NodeAnimate");
            cell.AnimateRevealHint();
        };
        BuildGlowBall(*flights).Init(PlaceOf(board->GetLastTargetLetter(wordIndex)), PlaceOf(cell), {cell, landed}, 0,
                                     GlowFlightSeconds);
    }

    // Set before the introduction starts, because closing that overlay opens the dictionary at
    // LastWordSubmitted. The opponent's words are recorded here as well.
    LastWordSubmitted = state->Puzzle->Targets[wordIndex];
    if (IntroducesDictionary(LastWordSubmitted) && !state->IsComplete) ShowDictionaryFtue(wordIndex);
    UpdateBonusLabel();
    UpdateButtons();
    turns->Run(turns->PumpFishQueue());
}

void PuzzleScene::PlayNewBonusWord(const std::string& word) {
    PlayNote(word, true);
    PlaySound("RainbowBoxPulse");
    const RoutineHandle smooth = Run(HoldFrameRateUntilStopped("WordAnimate"));

    // The count changes only on landing, although the state has held the word since it was judged.
    const auto landed = [this, smooth] {
        animator->SetTrigger("BonusWord");
        UpdateBonusLabel();
        UpdateButtons();
        smooth.Stop();
    };
    FlyingWord& flyer = BuildFlyingWord(*flights);
    flyer.SetWord(word);
    flyer.SetEndScaleMultiplier(0.1f).Init(PlaceOf(*SelectedWordBackground), PlaceOf(*FoundLabel), {*this, landed}, 0,
                                           WordFlightSeconds);
    // The word is already in OtherFoundWords, so a player's first bonus word can bring up the
    // bonus introduction here.
    TryShowFTUEOverlay();
    LastWordSubmitted = word;
}

/// The message comes only when a word is repeated a second time.
void PuzzleScene::PlayDupe(const std::string& word, std::string_view sound, std::string_view messageKey) {
    PlaySound(sound);
    // The insertion fails when the word is already in the set, so the first repeat only records
    // it. Target and bonus words share this set.
    if (!dupeSubmittedThisSession.insert(word).second) ShowMessage(Tr(messageKey));
}

void PuzzleScene::PlayRefusal(const std::string& word, std::string_view sound) {
    PlaySound(sound);
    animator->SetTrigger("InvalidWord");
    InvalidWordText->text = word;
}

void PuzzleScene::ShowMessage(std::string message) {
    MessageText->text = std::move(message);
    // The previous message ended by hiding the banner, which carries the animator, so it must be
    // active again before the trigger is set.
    MessageAnimator->Object().SetActive(true);
    MessageAnimator->SetTrigger("ShowMessage");
}

void PuzzleScene::UpdateBonusLabel() {
    // Without any bonus words the label is blank and does not show 0.
    FoundLabel->text = state->OtherFoundWords.empty() ? "" : std::to_string(state->OtherFoundWords.size());
}

// Has to run for a puzzle before CheckForFeelGoodMessage, which reads the two values stored here.
void PuzzleScene::DetermineLongWordStatus() {
    const LongWords status = LongWordStatus(state->Puzzle->Targets);
    PuzzleLongWordLength = status.length;
    PuzzleHasFewLongWords = status.areFew;
}

void PuzzleScene::CheckForFeelGoodMessage(const std::string& wordSubmitted) {
    // If the puzzle has few long words and their length is 7, a word of 7 letters counts as a rare
    // find and one of 6 does not.
    const bool isRareFind = PuzzleHasFewLongWords && Count(wordSubmitted) == PuzzleLongWordLength;
    if (TakePraise(wordsSinceFeelgood, isRareFind)) feelGoodMessage->Show();
}

}  // namespace quenzel
