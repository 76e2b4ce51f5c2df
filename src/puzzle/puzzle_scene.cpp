/*
 * Takes the puzzle screen from opening to leaving. `OnStart` launches a routine that picks the
 * puzzle's state, hides the screen for the start advert and then calls `StartPuzzle`, which wires
 * the input widgets, builds the UI and starts the prompts and fish hints. All of that reads
 * `state`, so it must be set first. From then on `Update` compares the animator with the frame
 * before to decide whether the frame rate request stays. `TransitionOut` settles what a finished
 * puzzle still owes, stops the routines and drops the named requests.
 */
#include "puzzle/puzzle_scene.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "platform/platform.h"
#include "puzzle/board/puzzle_board.h"
#include "puzzle/hints/hint_button.h"
#include "puzzle/input/drag_submission_widget.h"
#include "puzzle/turns/match_header.h"
#include "puzzle/turns/match_turns.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/feel_good_message.h"

namespace quenzel {
namespace {

constexpr float WheelScaleInMatch = 0.7f;
/// No flight of a word or a hint lasts this long: a hold whose landing never comes is let go then.
constexpr float LongestFlightSeconds = 10;

/// Every request under a fixed name that the screen and its parts make. Those of the flights of words and hints end
/// with the screen's routines.
constexpr std::string_view FrameRateRequests[] = {"PuzzleAnim",  "Shuffle",  "DragWidget",
                                                  "LetterBloop", "LevelEnd", "FishSwim"};

}  // namespace

void PuzzleScene::OnStart() {
    OrvWindow::OnStart();
    // The screen is hidden while it waits, so it cannot run the routine itself.
    UIManager::Instance->Run(ShowAdThenStartPuzzle(*this));
}

Routine PuzzleScene::ShowAdThenStartPuzzle(Ref<PuzzleScene> scene) {
    // Chosen before the advert, so `GetPuzzle` already has an answer while the screen is hidden.
    scene->InitPuzzleState();
    scene->Object().SetActive(false);
    OrvAdsManager::Instance->ShowStartLevelAd();
    while (OrvAdsManager::Instance->IsShowingAd()) co_await NextFrame();
    // Comes before the check below, so the next advert is loaded even if the screen has gone.
    OrvAdsManager::Instance->LoadInterstitialAd();
    // The wait can span many frames in which the screen may be destroyed, and the lines after this
    // one use it.
    if (!scene) co_return;
    scene->Object().SetActive(true);
    scene->StartPuzzle();
}

void PuzzleScene::InitPuzzleState() {
    UserState& user = *UserState::Instance;
    // Taking the puzzle also clears the request, so a later opening that names none falls through
    // to the current progression level below.
    const Puzzle* puzzle = std::exchange(UXState::Instance->CurrentPuzzle, nullptr);
    state = puzzle ? user.GetOrCreatePuzzleState(*puzzle) : nullptr;
    if (!state) state = user.CurrentProgressionLevel();
}

void PuzzleScene::TrackWindowViewed() {
    OrvAnalyticsManager::Instance->TrackWindowViewed(WindowType(), GetPuzzle());
}

void PuzzleScene::StartPuzzle() {
    const Puzzle& puzzle = *state->Puzzle;
    Log::Info("Level start {}", puzzle.PuzzleNumber());
    Platform::Get().publisher.OnGameStarted(std::to_string(puzzle.PuzzleNumber()));
    PlaySound("LevelIntroJingle");
    // The exchange yields the old flag, so the music is started here only by the first level of a
    // session.
    if (!std::exchange(UXState::Instance->HasOpenedALevelThisSession, true)) Audio::Get().PlayMusic("PuzzleMusic");
    // With no earlier stamp this adds nothing and only starts the clock. The advert is over by
    // now, so its time is not counted.
    RecordTimeSpent();
    if (const auto& event = UserState::Instance->UserEventState; event && puzzle.IsEventPuzzle) {
        event->LastNodePlayedDate = UserEventState::CurrentEventDate();
    }

    // Must precede `CreateUI`, which hands these widgets their letters.
    for (const auto& widget : SubmissionWidgets) widget->Init(*this);
    CreateUI();
    if (puzzle.IsDailyPuzzle) PuzzleNamePart1->text.clear();
    PuzzleNamePart1->Object().SetActive(!puzzle.IsDailyPuzzle);
    PuzzleNamePart2->text = puzzle.Title();

    // Returns at once unless the puzzle was already complete when it was opened.
    TryTriggerLevelCompleteUI();
    TryShowFTUEOverlay();
    UIManager::Instance->OfferUpdate(*this);
    DetermineLongWordStatus();
    Run(UseFishHints());
}

void PuzzleScene::CreateUI() {
    const Puzzle& puzzle = *state->Puzzle;
    for (const auto& widget : SubmissionWidgets) widget->SetLetters(puzzle.Letters);
    SelectionChanged("");

    SinglePlayerHeader->SetActive(!state->HasOpponent());
    matchHeader->Init(*state);
    if (state->HasOpponent()) MakeRoomForMatch();
    // Comes after the match layout because both write the words' offset and size, and the last one
    // wins.
    if (IsFirstLevel()) MakeRoomForGuide();
    // Placing the fish may give the starting hints, which the board has to show.
    state->UpdateBoardFishCoordinates();
    board->Build(*this, *state);
    turns->UpdateBoardFishVisuals();
    turns->RememberTints();

    const int shuffleLevel = DesignInformation::Instance->ShuffleUnlockPuzzleNumber;
    // Only progression puzzles can lack the button. With an unlock number of 5, progression puzzle
    // 4 hides it and puzzle 5 shows it, while a daily puzzle shows it whatever its number.
    ShuffleButton->Object().SetActive(!puzzle.IsProgressionPuzzle() || puzzle.PuzzleNumber() >= shuffleLevel);
    for (const auto& hint : {BasicHint, RocketHint, BullseyeHint}) hint->Bind();
    UpdateBonusLabel();
    UpdateButtons();
    DelayPulses();
    MinLetterIndicator->SetActive(puzzle.MinimumLetterWord > 0);
    // Shows the longest length that is too short: a minimum of 4 reads "3". A minimum of 0 would
    // read "-1", but the indicator is hidden then.
    MinLetterText->text = std::to_string(puzzle.MinimumLetterWord - 1);

    inputScrim->SetActive(!state->isPlayersTurn);
    // Runs on `turns`, not on the screen, so `TransitionOut` has to stop the routines of both.
    if (!state->isPlayersTurn) turns->Run(turns->PumpFishQueue());
}

void PuzzleScene::MakeRoomForMatch() {
    WordsSpaceTransform->offset = PvPWordsSpaceReference->offset;
    WordsSpaceTransform->sizeDelta = PvPWordsSpaceReference->sizeDelta;
    for (const auto& container : DragWordContainers) container->SetScale(WheelScaleInMatch);
    if (state->Opponent) Wheel().SetOpponent(*state->Opponent);
}

void PuzzleScene::MakeRoomForGuide() {
    WordsSpaceTransform->offset = GuideWordsSpaceReference->offset;
    WordsSpaceTransform->sizeDelta = GuideWordsSpaceReference->sizeDelta;
    const Ref<SceneObject> praise = feelGoodMessage->Object();
    for (const auto& word : {SelectedWordBackground, DupeWordBackground, InvalidWordBackground, praise}) {
        word->SetParent(*GuideVerdictPlace);
        word->At(Anchor::Center);
    }
    SceneObject& message = MessageAnimator->Object();
    message.SetParent(*GuideMessagePlace);
    message.At(Anchor::Center);
}

// Needs a non-empty list whose first widget is the wheel. The cast to a reference throws
// `std::bad_cast` for another type.
DragSubmissionWidget& PuzzleScene::Wheel() const {
    return dynamic_cast<DragSubmissionWidget&>(*SubmissionWidgets.front());
}

// Its guide leads through the second word and then the first, so a first puzzle of one word has none.
bool PuzzleScene::IsFirstLevel() const {
    const Puzzle& puzzle = *state->Puzzle;
    return puzzle.IsProgressionPuzzle() && puzzle.PuzzleNumber() == 1 && Count(puzzle.Targets) > 1;
}

void PuzzleScene::RecordTimeSpent() {
    const std::int64_t now = OrvAnalyticsManager::CurrentClientTimeMS();
    // The stamp moves on even when nothing is added, so time spent after completion is never
    // counted later. Stamps of 1000 and then 4000 add 3000 ms; a client clock set back gives a
    // negative difference, which counts as 0.
    const std::int64_t last = std::exchange(lastTrackedTimeMS, now);
    if (last > 0 && state && !state->IsComplete) {
        state->TimeSpentMS = Saturate(static_cast<double>(state->TimeSpentMS + std::max<std::int64_t>(now - last, 0)));
    }
}

void PuzzleScene::Update() {
    if (!state) return;
    if (const auto& touch = Input::Get().FirstTouch(); touch && touch->phase == TouchPhase::Began) {
        matchHeader->HideTooltips();
    }
    // Once leaving has dropped the requests, another pass here could ask for "PuzzleAnim" again,
    // with nothing left to remove it.
    if (!transitioningOut) UpdateAnimationFrameRate();
}

void PuzzleScene::UpdateAnimationFrameRate() {
    const auto now = animator->CurrentState();
    // Both exchanges stand as statements of their own so that the state and the time are
    // remembered on every frame. Folded into the condition below, short-circuiting would skip one.
    const bool sameState = std::exchange(lastAnimNameHash, now.id) == now.id;
    const bool sameTime = std::exchange(lastAnimTime, now.normalizedTime) == now.normalizedTime;
    // A state that does not loop has finished at 1, though its time may run on: at 1.2 it is
    // still, while a looping state at 1.2 is in its second pass. A state other than "Idle" counts
    // as moving on the frame it is first seen.
    const bool ended = !now.loops && now.normalizedTime >= 1;
    const bool isStill = now.name == "Idle" || (sameState && (sameTime || ended));
    isStill ? RemoveFrameRateRequest("PuzzleAnim") : RequestFrameRate("PuzzleAnim");
}

/// Flights of several words or hints overlap, and each holds the rate under a request of its own until it lands.
Routine PuzzleScene::HoldFrameRateUntilStopped(std::string request) {
    // Lives in the routine's frame, so the hold ends when the caller stops the handle or when the
    // time runs out.
    const HoldFrameRate smooth = HoldFrameRate::OfItsOwn(request);
    co_await Seconds(LongestFlightSeconds);
}

void PuzzleScene::TransitionOut(Action cb) {
    // Comes before the routines are stopped and marks the level as continued, so that the continue
    // step cannot run again.
    SettleBeforeLeaving();
    turns->StopRoutines();
    StopRoutines();
    // A screen that is still hidden behind an advert cannot animate.
    HasTransitionOut = Object().IsActiveInScene();
    OrvWindow::TransitionOut({*this, [this, cb] {
                                  transitioningOut = true;
                                  for (const std::string_view id : FrameRateRequests) RemoveFrameRateRequest(id);
                                  cb();
                              }});
}

}  // namespace quenzel
