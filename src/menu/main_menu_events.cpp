#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"
#include "state/design/event_config.h"
#include "state/events/user_event_state.h"

namespace quenzel {
namespace {

UserEventState& Event() {
    return *User().UserEventState;
}

int TotalValue(const std::vector<BoardFish>& team) {
    int total = 0;
    for (const BoardFish& fish : team) total += fish.Value;
    return total;
}

}  // namespace

void MainMenu::UpdateEventUI() {
    if (User().CheckEventCompletion()) User().SaveState();
    if (User().TryStartEvent()) User().SaveState();
    if (!Event().Config || Event().IsEventIntroViewed) return;

    const OverlayType slide = Event().Config->introSlide1;
    if (slide == OverlayType::Unconfigured) {
        Event().IsEventIntroViewed = true;
        User().SaveState();
        return GoToEvent();
    }
    PlaySound("EventPrompt");
    UI().ShowOverlay(slide, {*this, [this] {
                                 Analytics().TrackEventIntroSlideTap(1, Event());
                                 GoToEvent();
                             }});
}

void MainMenu::GoToEvent() {
    if (Event().Config && Event().Config->type == EventStyle::Map) UI().ShowScreen(WindowType::CampaignMap);
}

void MainMenu::OnPlayCampaign() {
    PlaySound("Click");
    TrackMenuTap(OrvButtonId::MenuEventButton);
    if (!Event().Config) return;
    Analytics().TrackEventStartTapped(Event());
    if (Event().RematchState == RematchState::SeenTooltip) Event().RematchState = RematchState::AcknowledgedRematch;
    GoToEvent();
}

void MainMenu::ResumeEventLevel() {
    const auto& level = Event().CurrentEventLevel;
    if (!level || !Event().NodeHasBeenStarted) return;
    UX().CurrentPuzzle = level->Puzzle;
    level->UpdateBoardFishCoordinates();
    UI().ShowScreen(WindowType::PuzzleScene);
}

// A player who was warned off an opponent is called back once their fish are a match for it.
void MainMenu::UpdateRematchTooltip() {
    const auto& level = Event().CurrentEventLevel;
    RematchState& state = Event().RematchState;
    const bool wasWarned = state == RematchState::SeenTooPowerful || state == RematchState::SeenTooltip;
    if (!level || !wasWarned || TotalValue(User().ActiveBoardFish) < TotalValue(level->OpponentFish)) {
        RematchTooltip->SetActive(false);
        return;
    }
    TryShowTooltip(*RematchTooltip, false);
    if (RematchTooltip->IsActive()) state = RematchState::SeenTooltip;
}

void MainMenu::DailyEventTooltipGotIt() {
    Event().MarkEventReminded();
    UpdateButtons();
}

}  // namespace quenzel
