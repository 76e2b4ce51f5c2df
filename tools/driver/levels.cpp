/*
 * Opens puzzles directly and plays them to their end by touch. SolveLevel alternates between
 * clearing prompts until the wheel shows tiles and spelling the first word still unfound.
 * ClearTheWayToWheel and AcceptPrompt each tap at most one button and return at once, so callers
 * repeat them and let frames pass in between.
 */
#include "driver/levels.h"

#include "driver/driver.h"
#include "driver/view.h"
#include "engine/ui/button.h"
#include "puzzle/puzzle_scene.h"
#include "services/store/orv_iap_button.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

/// The longest that the player may be kept from playing.
constexpr double Patience = 40;
constexpr double LookInterval = 0.1;

/// Waits for the condition, clearing away what comes up meanwhile.
void PushOn(Driver& driver, const std::function<bool()>& condition) {
    // Counts only the waits made here, not the frames that taps take, so slightly more than the
    // limit can pass. Nothing is tapped once the condition holds.
    for (double waited = 0; !condition(); waited += LookInterval) {
        if (waited > Patience) throw DriveError("The level cannot be played on: {}", driver.Describe());
        ClearTheWayToWheel(driver);
        driver.Wait(LookInterval);
    }
}

}  // namespace

void OpenPuzzle(Driver& driver, const Puzzle* puzzle) {
    UXState::Instance->CurrentPuzzle = puzzle;
    UIManager::Instance->ShowScreen(WindowType::PuzzleScene);
    driver.Await(WindowType::PuzzleScene);
    driver.Wait(2);
}

void StartMatch(Driver& driver, int node) {
    UserState& user = *UserState::Instance;
    UserEventState& event = *user.UserEventState;
    user.UpdateBoardFish();
    event.StartEvent(DesignInformation::Instance->EventConfigs.at(0).EventId());
    // The node has to be set before its puzzle is asked for. A node without a puzzle gives null
    // and is refused below.
    event.CurrentCampaignProgress = node;
    const Puzzle* puzzle = event.CurrentNodePuzzle();
    if (!puzzle) throw DriveError("The event has no match at node {}", node);
    event.CurrentEventLevel = std::make_shared<UserPuzzleState>(*puzzle);
    event.NodeHasBeenStarted = event.IsEventIntroViewed = true;
    event.NeedsEventScreenFTUE = false;
    OpenPuzzle(driver, puzzle);
}

bool ClearTheWayToWheel(Driver& driver) {
    const auto buttons = view::Buttons();
    // The order of the names decides, not the place on screen: with both "Close" and "Okay"
    // showing, "Close" is tapped. The tap goes to the point just found, without waiting for the
    // button to stand still.
    for (const std::string_view name : {"AdClose", "StoreCancel", "NotNow", "Close", "NoThanks", "Okay", "Pick"}) {
        if (const view::Target* button = FindBy(buttons, &view::Target::name, name)) {
            driver.Tap(button->point);
            return true;
        }
    }
    return false;
}

void SolveLevel(Driver& driver) {
    driver.Await(WindowType::PuzzleScene);
    const Ref<PuzzleScene> scene = view::PuzzleScreen();
    // Held apart from the scene, which may be gone by the time the level has ended.
    const auto state = scene->state;

    // Allows four attempts for each target word, so a puzzle of five words fails after 20 that
    // leave it incomplete. A word that was not taken is simply tried again.
    for (int tries = 4 * Count(state->FoundWords); !state->IsComplete; --tries) {
        if (tries == 0) throw DriveError("The words are not taken: {}", driver.Describe());
        PushOn(driver, [&] { return state->IsComplete || !view::Tiles().empty(); });
        // Checked again because the wait also ends when the puzzle is completed, and then there is
        // no first unfound word to take.
        if (!state->IsComplete) driver.Spell(driver.Unfound().front());
    }

    // The end shows in the back button no longer responding, or in the scene having gone.
    const auto hasEnded = [&] { return !scene || !scene->backBtn->IsInteractable(); };
    if (!driver.WaitUntil(hasEnded, Patience)) throw DriveError("The level does not end: {}", driver.Describe());
    // Without an opponent, prompts are cleared until "Continue" shows. A match stops here, and
    // FinishMatch awaits its result overlay.
    if (!state->HasOpponent()) PushOn(driver, [&] { return driver.CanTap("Continue"); });
}

bool AcceptPrompt(Driver& driver) {
    const auto buttons = view::Buttons();
    for (const std::string_view name : {"Collect", "Continue", "Okay", "Buy"}) {
        const view::Target* button = FindBy(buttons, &view::Target::name, name);
        // Only what the game's own currencies pay for.
        if (button && !button->object->Find<OrvIAPButton>()) {
            driver.Tap(button->point);
            return true;
        }
    }
    return false;
}

}  // namespace quenzel
