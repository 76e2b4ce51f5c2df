/*
 * Puts a player into the map event "Rally" and takes them through its matches. BeginRally restarts
 * the game twice, once to become the veteran and once with the event started in the save.
 * StartRally or JoinRallyAt comes first; EnterMatch then goes from the map to the board, and
 * FinishMatch from the board to the result.
 */
#include "driver/events.h"

#include "driver/driver.h"
#include "driver/levels.h"
#include "driver/test_data.h"
#include "progression/events/running_event.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

void BeginRally(Driver& driver, const Veteran& veteran, const std::function<void(UserEventState&)>& edit) {
    // Set before Become, whose restart saves it along with the veteran's changes.
    UserState::Instance->LastHintRefreshDate = UserState::CurrentHintRefreshDate();
    Become(driver, veteran);
    driver.RestartWith([&edit] {
        PlayerEvent().StartEvent(EventId("Rally"));
        edit(PlayerEvent());
    });
}

}  // namespace

EngineOptions WithRallyDesign() {
    return {.extraAssets = {test::DataPath("rally")}};
}

void StartRally(Driver& driver, const Veteran& veteran) {
    BeginRally(driver, veteran, [](UserEventState&) {});
}

void JoinRallyAt(Driver& driver, int node, const Veteran& veteran) {
    BeginRally(driver, veteran, [node](UserEventState& event) {
        event.IsEventIntroViewed = true;
        event.NeedsEventScreenFTUE = false;
        event.CurrentCampaignProgress = node;
        // No match is under way yet, so the node is entered from its start.
        event.CurrentEventLevel = nullptr;
    });
    driver.Tap("Event");
    driver.Await(WindowType::CampaignMap);
    driver.Wait(0.5);
}

void LockNode(int seconds) {
    PlayerEvent().IsNodeTimerLocked = true;
    PlayerEvent().SetNodeTimerAmount(seconds);
}

void EnterMatch(Driver& driver, std::string_view node) {
    driver.Tap(node);
    driver.Await(OverlayType::PregameOverlay);
    driver.Tap("Play");
    driver.Await(WindowType::PuzzleScene);
    driver.Wait(2);
}

void FinishMatch(Driver& driver, bool win) {
    constexpr float HeadStart = 12;
    // The lead goes to the chosen side before any word is played: with `win`, 0 to 0 becomes 12 to
    // 0.
    UserPuzzleState& match = *PlayerEvent().CurrentEventLevel;
    (win ? match.Score : match.OpponentScore) += HeadStart;
    SolveLevel(driver);
    driver.Await(OverlayType::PostgameOverlay);
}

}  // namespace quenzel
