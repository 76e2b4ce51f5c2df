/*
 * Plays the rally event from its welcome to the grand prize, with pictures on the way. Scripts
 * begin with StartRally, or with JoinRallyAt for a later point, and go on by tapping buttons and
 * awaiting windows or slides. Where play would take too long to reach a case, they change the
 * running event or UXState directly and then open the overlay. The exhibits share one set of rally
 * options.
 */
#include "driver/events.h"
#include "gallery/exhibits.h"
#include "progression/events/event_overlays.h"
#include "progression/events/running_event.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

void EventPicture(Stage& stage, const std::string& name, double seconds = 0.8) {
    stage.Wait(seconds);
    stage.Picture("event-" + name);
}

void ShowEventIntro(Stage& stage) {
    StartRally(stage);
    EventPicture(stage, "welcome", 1.5);
    stage.Tap("Play");
    stage.Await(WindowType::CampaignMap);
    EventPicture(stage, "map-summit", 1);
    // Taken 1 + 2.2 = 3.2 seconds after the map came up, and before the rules slide is awaited, to
    // catch the map on its way.
    EventPicture(stage, "map-panning", 2.2);
    stage.Await(EventSlide::Rules);
    EventPicture(stage, "rules");
    stage.Tap("Okay");
    EventPicture(stage, "map-start");
}

void ShowMatchResults(Stage& stage) {
    JoinRallyAt(stage, 0);
    EnterMatch(stage, "Match1");
    EventPicture(stage, "match");
    FinishMatch(stage, true);
    EventPicture(stage, "won");
    stage.Tap("Continue");
    // The next match is entered from the map, so the map must be back first.
    stage.Await(WindowType::CampaignMap);
    EnterMatch(stage, "Match2");
    FinishMatch(stage, false);
    EventPicture(stage, "lost");
    stage.Tap("NewFish");
    EventPicture(stage, "new-fish");
}

void ShowPregames(Stage& stage) {
    // Just three fish, for the pregame that turns the player away for having too few.
    JoinRallyAt(stage, 3, {.fish = 3});
    stage.Tap("Match3");
    EventPicture(stage, "pregame-few-fish");
    stage.Tap("Okay");

    PlayerEvent().CurrentCampaignProgress = 1;
    // Gives every opponent of the current level the same value. The event is changed in place, so
    // this has to come before the overlay is opened again.
    for (BoardFish& fish : PlayerEvent().CurrentEventLevel->OpponentFish) fish.Value = 2;
    UIManager::Instance->ShowOverlay(OverlayType::PregameOverlay);
    EventPicture(stage, "pregame");
    stage.Tap("Play");
    EventPicture(stage, "too-hard");
}

void ShowNodeWait(Stage& stage) {
    JoinRallyAt(stage, 3);
    // Locked before the map is left, so that the menu and then the map both show the wait.
    LockNode(9000);
    stage.Tap("Back");
    EventPicture(stage, "menu-waiting", 1.5);
    stage.Tap("Event");
    EventPicture(stage, "map-waiting", 1.5);
    stage.Tap("Match3");
    EventPicture(stage, "skip");
    stage.Tap("Close");
    EventPicture(stage, "return");
}

void ShowGrandPrize(Stage& stage) {
    JoinRallyAt(stage, 4);
    EventPicture(stage, "chest", 1.2);
    stage.Tap("Continue");
    EventPicture(stage, "chest-open", 1.5);
    stage.Tap("Collect");
    EventPicture(stage, "complete");
    stage.Tap("Continue");
    EventPicture(stage, "map-finished");

    const TieredReward prize{.Prize = {{Reward::Type::Buck, 50}, {Reward::Type::Shell, 500}}};
    // Hands over the address of a local, so the prize must live until the last picture is taken.
    UXState::Instance->eventReward = &prize;
    UIManager::Instance->ShowOverlay(EventSlide::Complete);
    EventPicture(stage, "complete-prizes");
}

void ShowTallMap(Stage& stage) {
    JoinRallyAt(stage, 1);
    EventPicture(stage, "map-tall");
    stage.Tap("Back");
    EventPicture(stage, "menu-tall", 1.5);
}

}  // namespace

void ExhibitEvents(Gallery& gallery) {
    EngineOptions options = WithRallyDesign();
    gallery.Exhibit("event-intro", ShowEventIntro, options);
    gallery.Exhibit("event-results", ShowMatchResults, options);
    gallery.Exhibit("event-pregames", ShowPregames, options);
    gallery.Exhibit("event-wait", ShowNodeWait, options);
    gallery.Exhibit("event-prize", ShowGrandPrize, options);
    // Exhibit takes its options by value, so this change reaches just the exhibit below and the
    // ones above keep their window.
    options.windowPixels = TallWindow;
    gallery.Exhibit("event-tall", ShowTallMap, options);
}

}  // namespace quenzel
