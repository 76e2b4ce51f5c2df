/*
 * Spends hints and opens the store for the puzzle screen. A hint first gets a payment, then buys
 * through `state`, then sends something flying to its cell, which reveals the letter on landing.
 * The state is therefore ahead of the board while a flight is under way. The bullseye splits this
 * into a targeting step and a pick, and chooses its payment again at the pick. The stores opened
 * here go through `ShowStore`, which keeps the hint buttons from pulsing until the store closes.
 */
#include "engine/audio/audio.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/flights.h"
#include "puzzle/hints/hint_button.h"
#include "puzzle/input/draggable_letter.h"
#include "puzzle/puzzle_scene.h"
#include "services/analytics/orv_analytics_manager.h"
#include "services/store/iap_screen.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

constexpr float HintFlightSeconds = 0.5f;
constexpr float RocketFlightSeconds = 1;
// Multiplied by the rocket's index: three rockets wait 0, 0.2 and 0.4 seconds, so the last lands
// about 1.4 seconds after the purchase.
constexpr float RocketStagger = 0.2f;
constexpr float FirstFishHintDelay = 1;
constexpr float FishHintInterval = 0.5f;

}  // namespace

// Fish hints pass through here too, since `UseFishHints` calls `OnBasicHint`, so they also put off
// the pulses.
void PuzzleScene::NoteActivity() {
    RecordTimeSpent();
    DelayPulses();
}

void PuzzleScene::DelayPulses() {
    for (const auto& pulser : BasicHintButtonPulsers) pulser->DelayPulse();
}

void PuzzleScene::SetPulsesDisabled(bool disabled) {
    for (const auto& pulser : BasicHintButtonPulsers) pulser->SetPulseDisabled(disabled);
}

void PuzzleScene::UpdateButtons() {
    BonusWordsButton->Object().SetActive(!state->OtherFoundWords.empty() || UserState::Instance->HasSeenBonusFTUE);
    const bool canHint = state->CanBuyHint();
    for (const auto& hint : {BasicHint, RocketHint, BullseyeHint}) hint->SetPressable(canHint);
}

// An empty result means that the caller must stop: either the puzzle is complete, or nothing could
// pay and the store is now open.
std::optional<HintPayment> PuzzleScene::PaymentOrStore(HintButton& hint) {
    // A finished puzzle has nothing left to hint, and its end is not to be covered by the store.
    if (state->IsComplete) return std::nullopt;
    if (const auto payment = hint.ChoosePayment()) return payment;
    PlaySound("PowerUseFail");
    // The shortfall is stored before the store is built, so that it is in place when the store
    // opens.
    UXState::Instance->NeedMoreAmount = hint.Shortfall();
    UXState::Instance->NeedMoreCurrencyType = CurrencyType::Buck;
    ShowStore("Click");
    OrvAnalyticsManager::Instance->TrackPopupViewed(WindowType(), hint.kind.notEnoughPopup);
    return std::nullopt;
}

void PuzzleScene::OnBasicHint() {
    NoteActivity();
    const bool hasFishHint = state->FreeFishHints > 0;
    // A fish hint falls back on a default payment where none can be chosen, so this branch is
    // never empty and never opens the store. The purchase below is then passed as free because of
    // `hasFishHint`.
    const auto payment = hasFishHint ? BasicHint->ChoosePayment().value_or(HintPayment()) : PaymentOrStore(*BasicHint);
    if (!payment) return;

    // The purchase may yield no letter. Nothing flies then, and only the button is refreshed.
    if (const auto letter = state->BuyBasicHint(payment->free || hasFishHint, payment->charge)) {
        const RoutineHandle smooth = Run(HoldFrameRateUntilStopped("Hint"));
        PlaySound("PowerUseLightBulb");
        UpdateButtons();
        TargetLetter& cell = board->GetTargetLetter(*letter);
        const auto landed = [&cell, smooth] {
            smooth.Stop();
            cell.AnimateRevealHint();
        };
        BuildGlowBall(*flights).Init(PlaceOf(*BasicHint), PlaceOf(cell), {cell, landed}, 0, HintFlightSeconds);
        PlaySound("NodeAnimate");
    }
    BasicHint->Refresh();
}

void PuzzleScene::OnRocketHint() {
    NoteActivity();
    const auto payment = PaymentOrStore(*RocketHint);
    if (!payment) return;

    const std::vector<LetterIndex> letters = state->BuyRocketHint(payment->free, payment->charge);
    // Stays unset when no letter was bought. The landings that use it exist only when there are
    // letters.
    RoutineHandle smooth;
    if (!letters.empty()) {
        PlaySound("PowerUseRocket");
        smooth = Run(HoldFrameRateUntilStopped("Hint"));
    }
    for (int i = 0; i < Count(letters); ++i) {
        TargetLetter& cell = board->GetTargetLetter(letters[i]);
        // One hold covers the whole volley. The last rocket has the longest delay and the same
        // flight time as the others, so its landing releases the hold and looks for a prompt that
        // is due.
        const auto landed = [this, &cell, smooth, isLast = i == Count(letters) - 1] {
            cell.AnimateRevealHint();
            if (!isLast) return;
            smooth.Stop();
            TryShowFTUEOverlay();
        };
        BuildRocket(*flights).SetWavyness(0).SetPointAtDestination(true).Init(
            PlaceOf(*RocketHint), PlaceOf(cell), {cell, landed}, RocketStagger * static_cast<float>(i),
            RocketFlightSeconds);
        PlaySound("NodeAnimate");
    }
    RocketHint->Refresh();
    UpdateButtons();
}

void PuzzleScene::OnBullseyeHint() {
    NoteActivity();
    // Only tests that a payment exists and discards it. `BullseyeLetterSelected` chooses afresh,
    // as the means to pay may have changed by the time a cell is picked.
    if (!PaymentOrStore(*BullseyeHint)) return;
    BullseyeCancelButton->SetActive(true);
    SetTargeting(true);
}

// Also called with false when the level ends, whether or not targeting was on.
void PuzzleScene::SetTargeting(bool targeting) {
    BullseyePower->SetActive(targeting);
    for (const auto& cell : board->GetAllTargetLetters()) {
        cell->SelectCallback = {*this, &PuzzleScene::BullseyeLetterSelected};
        cell->SetSelectState(targeting);
    }
}

void PuzzleScene::BullseyeLetterSelected(TargetLetter& letter) {
    // The first pick ends the targeting even if it buys nothing, so another try starts from the
    // button again.
    SetTargeting(false);
    // A cell where words cross has a place in each of them; the last one listed stands for the
    // cell.
    const std::vector<LetterIndex> places = board->Locate(letter);
    const auto payment = BullseyeHint->ChoosePayment();
    if (places.empty() || !payment) return;

    // A cell looks blank until a letter or a hint that is on its way to it has landed.
    const LetterIndex place = places.back();
    PlaySound("PowerUseBullseye");
    if (state->AlreadyRevealed(place.word, place.letter)) return;
    // A refused purchase leaves before the first-use gift, the flight and the refresh.
    if (!state->BuyBullseyeHint(payment->free, payment->charge, place)) return;

    // The very first one is on the house.
    UserState& user = *UserState::Instance;
    if (!std::exchange(user.HasSeenBullseyeFTUE, true)) {
        // Granted after the purchase, so that the purchase cannot use it up.
        user.HasDailyBullseyeHint = true;
        user.SaveState();
    }
    FlyBullseye(letter);
    BullseyeHint->Refresh();
    UpdateButtons();
}

void PuzzleScene::FlyBullseye(TargetLetter& cell) {
    const RoutineHandle smooth = Run(HoldFrameRateUntilStopped("Hint"));
    const auto landed = [this, &cell, smooth] {
        smooth.Stop();
        cell.AnimateRevealHint();
        TryShowFTUEOverlay();
    };
    BuildBullseye(*flights).Init(PlaceOf(*BullseyeHint), PlaceOf(cell), {cell, landed}, 0, HintFlightSeconds);
    PlaySound("NodeAnimate");
}

void PuzzleScene::OnBullseyePowerCancel() {
    RecordTimeSpent();
    SetTargeting(false);
}

/// Tries on while fish hints are left: a try that finds every letter showing spends nothing.
Routine PuzzleScene::UseFishHints() {
    co_await Seconds(FirstFishHintDelay);
    // Checked again after each wait, because the player may finish the puzzle in between. Three
    // fish hints go off about 1, 1.5 and 2 seconds after the start.
    while (!state->IsComplete && state->FreeFishHints > 0) {
        OnBasicHint();
        co_await Seconds(FishHintInterval);
    }
}

void PuzzleScene::OnShuffle() {
    NoteActivity();
    PlaySound("ToggleSwitch");
    OrvAnalyticsManager::Instance->TrackButtonTapped(WindowType(), OrvButtonId::ShuffleButton);
    // Both routines would hold the rate under the same name, so an older one running out could end
    // the request while the newer shuffle is still moving.
    shuffle.Stop();
    shuffle = Run(HighFrameShuffle());
}

Routine PuzzleScene::HighFrameShuffle() {
    const HoldFrameRate smooth("Shuffle");
    co_await Seconds(DraggableLetter::ShuffleDuration);
}

IAPScreen& PuzzleScene::ShowStore(std::string soundOnClose) {
    SetPulsesDisabled(true);
    // Kept in `store` because the level's end waits until it is gone before showing a match result
    // or continuing by itself.
    store = BuildIAPScreen(Object());
    store->CloseCallback = {*this, [this, soundOnClose] {
                                SetPulsesDisabled(false);
                                // Restarts the wait, so the buttons do not pulse the moment the
                                // store closes.
                                DelayPulses();
                                PlaySound(soundOnClose);
                            }};
    return *store;
}

void PuzzleScene::OnCurrencyButton() {
    // Keeps the store from opening over the level's end.
    if (state->IsComplete) return;
    RecordTimeSpent();
    PlaySound("IAPOpen");
    ShowStore();
    OrvAnalyticsManager::Instance->TrackButtonTapped(WindowType(), OrvButtonId::IAPButton);
    OrvAnalyticsManager::Instance->TrackPopupViewed(WindowType(), OrvPopupId::ShopScreen);
}

void PuzzleScene::DoShowAdFree() {
    IAPScreen& adFree = ShowStore();
    OrvAnalyticsManager::Instance->TrackButtonTapped(WindowType(), OrvButtonId::DisableAdsButton);
    OrvAnalyticsManager::Instance->TrackPopupViewed(WindowType(), OrvPopupId::ShopScreen);
    Run(BuyNextFrame(adFree));
}

Routine PuzzleScene::BuyNextFrame(Ref<IAPScreen> screen) {
    co_await EndOfFrame();
    // The store may have been closed before the end of the frame.
    if (screen) screen->ForceAdFreeBuy();
}

}  // namespace quenzel
