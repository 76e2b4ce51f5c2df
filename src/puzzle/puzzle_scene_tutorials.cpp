/*
 * Decides which introduction, offer or prompt may interrupt the puzzle, and runs what follows when
 * it closes. TryShowFTUEOverlay checks that nothing else is in the way, then TryShowPrompt picks
 * at most one prompt from an ordered chain of conditions. Its overlays go through ShowOverlay,
 * whose close callback restores ads and pulses and then runs the prompt's own action, often one
 * that sets a seen flag in UserState and saves. A hint's introduction carries on into a routine
 * that plays the hint, while the dictionary's waits for other overlays to go.
 */
#include "base/text.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/hints/hint_button.h"
#include "puzzle/panels/dictionary_panel.h"
#include "puzzle/puzzle_scene.h"
#include "puzzle/tutorials/first_level_guide.h"
#include "services/ads/orv_ads_manager.h"
#include "state/design/design_information.h"
#include "state/helpers/lists.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

/// How long the player watches the hint that an introduction plays.
constexpr float HintShowSeconds = 1;
constexpr float RocketShowSeconds = 3;
constexpr float CoinRevealSeconds = 0.5f;

// The flag is set when the action runs, not when it is built, so an overlay that is never closed
// leaves it unset.
Action MarkSeen(bool UserState::*flag) {
    UserState& user = *UserState::Instance;
    return {user, [&user, flag] {
                user.*flag = true;
                user.SaveState();
            }};
}

}  // namespace

void PuzzleScene::TryShowFTUEOverlay() {
    const UIManager& ui = *UIManager::Instance;
    // An active BullseyePower means the player is aiming, which a prompt must not interrupt.
    if (ui.IsShowingOverlay() || ui.IsSwitchingScreens() || BullseyePower->IsActive()) return;
    if (TryShowPrompt()) {
        OrvAdsManager::Instance->SetCurrentUISupportsAds(false);
    } else {
        UserState::Instance->LimitedTimeOfferManager->UpdateOffers();
    }
}

// The order of the branches is the priority: the first whose conditions hold is shown, and the
// others wait for a later call. False means that nothing was shown.
bool PuzzleScene::TryShowPrompt() {
    UserState& user = *UserState::Instance;
    const DesignInformation& design = *DesignInformation::Instance;
    const Puzzle& puzzle = *state->Puzzle;
    // Puzzles outside the progression never count as having reached a level, whatever their
    // number.
    const auto reached = [&](int level) { return puzzle.IsProgressionPuzzle() && puzzle.PuzzleNumber() >= level; };

    if (IsFirstLevel() && !state->IsComplete) {
        const bool firstStep = !state->FoundWords.at(1);
        guide->ShowL1Ftue(firstStep, firstStep);
    } else if (!user.HasSeenBonusFTUE && !state->OtherFoundWords.empty()) {
        BonusWordsButton->Object().SetActive(true);
        ShowOverlay(OverlayType::Bonus, MarkSeen(&UserState::HasSeenBonusFTUE));
    } else if (!user.HasRatedUs && reached(user.RateUsReaskLevel) && reached(design.RateUsLevel)) {
        // Both levels must be reached: with a reask level of 40 and a RateUsLevel of 25, the
        // prompt waits for puzzle 40. Closing it saves the state without setting a flag here.
        ShowOverlay(OverlayType::RateUs, {user, &UserState::SaveState});
    } else if (reached(design.StartInterstitialAdsLevelNumber) && !user.HasSeenAdsFree && !user.IsAdFree &&
               user.HasSeenInterstitialAd) {
        ShowOverlay(OverlayType::AdsFree, MarkSeen(&UserState::HasSeenAdsFree));
    } else if (!user.HasSeenChallengeFTUE && !puzzle.ChallengeWords.empty()) {
        ShowOverlay(OverlayType::Challenge, MarkSeen(&UserState::HasSeenChallengeFTUE));
    } else if (TryIntroduceHint(*BasicHint) || TryIntroduceHint(*RocketHint) || TryIntroduceHint(*BullseyeHint)) {
        // TryIntroduceHint has already opened its overlay, and the short-circuit stops at the
        // first hint that does, so two introductions cannot come at once.
        return true;
    } else if (reached(design.FreeCoinsLevelNumber) && !user.HasFreeCoins) {
        ShowOverlay(OverlayType::FreeCoins, {*this, &PuzzleScene::GrantFreeCoins});
    } else if (puzzle.IsProgressionPuzzle() && puzzle.PuzzleNumber() == design.SurveyLevel &&
               !user.HasSeenSurveyPopup && !design.SurveyUrl.empty()) {
        // The survey is tied to one exact puzzle number, unlike the prompts that use reached.
        ShowOverlay(OverlayType::Survey, MarkSeen(&UserState::HasSeenSurveyPopup));
    } else if (puzzle.IsEventPuzzle && state->HasOpponent() && !user.HasSeenOpponentPuzzleFTUE) {
        ShowOverlay(OverlayType::OpponentPuzzleFTUE, {*guide, &FirstLevelGuide::ShowEventL1Ftue});
    } else {
        return false;
    }
    return true;
}

void PuzzleScene::ShowOverlay(OverlayType type, Action closeCallback) {
    PlaySound("ToggleSwitch");
    SetPulsesDisabled(true);
    // Ads and pulses are restored before closeCallback runs, so whatever it starts, such as a
    // hint's routine, begins from the normal state. The lambda keeps its own copy of the callback,
    // which must outlive this call.
    UIManager::Instance->ShowOverlay(type, {*this, [this, closeCallback] {
                                                OrvAdsManager::Instance->SetCurrentUISupportsAds(true);
                                                PlaySound("Click");
                                                SetPulsesDisabled(false);
                                                closeCallback();
                                            }});
}

void PuzzleScene::LetterDragBegin() {
    if (IsFirstLevel()) guide->HideL1Ftue(true);
}

bool PuzzleScene::TryIntroduceHint(HintButton& hint) {
    UserState& user = *UserState::Instance;
    const HintKind& kind = hint.kind;
    if (user.*kind.hasSeenIntroduction || !state->Puzzle->IsProgressionPuzzle() || !state->CanBuyHint()) return false;
    const bool unlocked = state->Puzzle->PuzzleNumber() >= *DesignInformation::Instance.*kind.unlockLevel;
    // Owning the hint makes up for a level not yet reached. With an unlock level of 20, a player
    // on puzzle 12 gets the introduction with 1 in stock but not with 0.
    if (!unlocked && user.GetCurrency(kind.stock) <= 0) return false;

    // The button stays hidden behind the overlay until DoHintFTUEFlow shows it again.
    hint.Object().SetActive(false);
    ShowOverlay(kind.introduction, {*this, [this, &hint] { Run(DoHintFTUEFlow(hint)); }});
    return true;
}

/// Plays the hint once for free, leaving the player the day's free one as well. The bullseye's introduction is over
/// only when a cell has been picked, and cannot be cancelled.
Routine PuzzleScene::DoHintFTUEFlow(Ref<HintButton> hint) {
    UserState& user = *UserState::Instance;
    const HintKind& kind = hint->kind;
    HideLists();
    inputScrim->SetActive(true);
    user.*kind.hasDailyHint = true;

    if (hint == BullseyeHint) {
        // Aiming only starts here and the cell is picked later, so this branch neither marks the
        // introduction as seen nor saves.
        OnBullseyeHint();
        BullseyeCancelButton->SetActive(false);
    } else {
        user.*kind.hasSeenIntroduction = true;
        hint == RocketHint ? OnRocketHint() : OnBasicHint();
        // Granted a second time because playing the hint uses up the one granted above. The save
        // comes after it, so that the stored state includes it.
        user.*kind.hasDailyHint = true;
        user.SaveState();
    }
    hint->Refresh();
    hint->Object().SetActive(true);

    co_await Seconds(hint == RocketHint ? RocketShowSeconds : HintShowSeconds);
    // The turn is read after the wait, and the scrim stays up if it is the opponent's by then.
    inputScrim->SetActive(!state->isPlayersTurn);
}

void PuzzleScene::GrantFreeCoins() {
    const int coins = DesignInformation::Instance->NumberOfFreeCoins;
    UserState::Instance->HasFreeCoins = true;
    // The coins are added at once but hidden, and DoRevealPreppedCoins unhides them bit by bit.
    // The amount is prepared before the trigger, because the animation it starts calls for the
    // reveal.
    UserState::Instance->AddHiddenCurrency(coins, CurrencyType::Coin);
    PrepRevealCoins(coins);
    animator->SetTrigger("RevealCoins");
}

// Counts what has been shown, so the rounded steps add up to exactly coinsToReveal. With 100
// coins, at 0.25 s half the time is gone and 50 are due; if 40 are already out, 10 more are
// released. With no coins the loop never starts.
Routine PuzzleScene::DoRevealPreppedCoins() {
    int revealed = 0;
    for (float t = 0; revealed < coinsToReveal; t += FrameTime()) {
        const int due = Saturate(static_cast<double>(Clamp01(t / CoinRevealSeconds)) * coinsToReveal);
        if (due > revealed) {
            UserState::Instance->UnhideCurrency(due - revealed, CurrencyType::Coin);
            PlaySound("CoinEarned");
            revealed = due;
        }
        co_await EndOfFrame();
    }
}

bool PuzzleScene::IntroducesDictionary(const std::string& word) const {
    const DesignInformation& design = *DesignInformation::Instance;
    // The word is compared in upper case, so DictionaryFTUEWords has to hold upper-case words.
    return !UserState::Instance->HasSeenDictionaryFTUE &&
           state->Puzzle->PuzzleNumber() == design.DictionaryFTUELevelNumber &&
           IsIn(design.DictionaryFTUEWords, ToUpper(word));
}

// It must not sweep away another prompt, or itself when two of its words land close together: it waits its turn,
// once.
void PuzzleScene::ShowDictionaryFtue(int wordIndex) {
    if (!dictionaryIntro.IsRunning()) dictionaryIntro = Run(ShowDictionaryFtueWhenFree(wordIndex));
}

Routine PuzzleScene::ShowDictionaryFtueWhenFree(int wordIndex) {
    const auto free = [] { return !UIManager::Instance->IsShowingOverlay(); };
    co_await Until(free);
    // The wait may have been long, so conditions that held when the word was revealed are checked
    // again.
    if (UserState::Instance->HasSeenDictionaryFTUE || state->IsComplete) co_return;
    const auto& cells = board->GetTargetLetters(wordIndex);
    UXState::Instance->LastPlayedLetters.assign(cells.begin(), cells.end());
    const auto closed = [this] {
        // OnToggleDictionary would close a dictionary that is already open, hence the check. When
        // it opens one, it looks up LastWordSubmitted.
        if (!dictionary->DictionaryState->IsActive() && !ShowedLevelComplete) OnToggleDictionary();
        MarkSeen (&UserState::HasSeenDictionaryFTUE)();
    };
    // Goes straight to UIManager and not through the scene's ShowOverlay, so pulses and ad support
    // stay as they are.
    UIManager::Instance->ShowOverlay(OverlayType::FTUE_Dictionary, {*this, closed});
}

}  // namespace quenzel
