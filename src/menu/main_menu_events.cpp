/*
 * Ties the menu to the player's event: checks it for completion, tries to start one, shows its
 * intro, opens its map, resumes its level and calls the player back for a rematch. The shared
 * state is PlayerEvent(), whose RematchState moves from a warning to SeenTooltip once the tooltip
 * is up, and to AcknowledgedRematch when the player taps the event button.
 */
#include "engine/audio/audio.h"
#include "menu/main_menu.h"
#include "menu/shorthands.h"
#include "progression/events/main_menu_event_button.h"
#include "progression/events/running_event.h"

namespace quenzel {

void MainMenu::UpdateEventUI() {
    if (User().CheckEventCompletion()) User().SaveState();
    if (User().TryStartEvent()) User().SaveState();
    for (const auto& button : eventButtons) {
        button->Init(PlayerEvent(), *this);
        button->UpdateUIElements();
    }
    if (!PlayerEvent().Config || PlayerEvent().IsEventIntroViewed) return;

    const OverlayType slide = PlayerEvent().Config->introSlide1;
    // Without a slide there is nothing to wait for, so the intro is marked viewed and saved before
    // the map opens; otherwise the next refresh would open it again.
    if (slide == OverlayType::Unconfigured) {
        PlayerEvent().IsEventIntroViewed = true;
        User().SaveState();
        return GoToEvent();
    }
    PlaySound("EventPrompt");
    UI().ShowOverlay(slide, {*this, [this] {
                                 Analytics().TrackEventIntroSlideTap(1, PlayerEvent());
                                 GoToEvent();
                             }});
}

void MainMenu::GoToEvent() {
    if (PlayerEvent().Config && PlayerEvent().Config->type == EventStyle::Map) UI().ShowScreen(WindowType::CampaignMap);
}

void MainMenu::OnPlayCampaign() {
    PlaySound("Click");
    TrackMenuTap(OrvButtonId::MenuEventButton);
    if (!PlayerEvent().Config) return;
    Analytics().TrackEventStartTapped(PlayerEvent());
    if (PlayerEvent().RematchState == RematchState::SeenTooltip)
        PlayerEvent().RematchState = RematchState::AcknowledgedRematch;
    GoToEvent();
}

void MainMenu::ResumeEventLevel() {
    const auto& level = PlayerEvent().CurrentEventLevel;
    if (!level || !PlayerEvent().NodeHasBeenStarted) return;
    UX().CurrentPuzzle = level->Puzzle;
    level->UpdateBoardFishCoordinates();
    UI().ShowScreen(WindowType::PuzzleScene);
}

// A player who was warned off an opponent is called back once their fish are a match for it.
void MainMenu::UpdateRematchTooltip() {
    const auto& level = PlayerEvent().CurrentEventLevel;
    RematchState& state = PlayerEvent().RematchState;
    const bool wasWarned = state == RematchState::SeenTooPowerful || state == RematchState::SeenTooltip;
    // The missing-level test must come before the comparison, which reads level->OpponentFish.
    // Equal totals count as a match: 50 against 50 shows the tooltip.
    if (!level || !wasWarned || TotalValue(User().ActiveBoardFish) < TotalValue(level->OpponentFish)) {
        RematchTooltip->SetActive(false);
        return;
    }
    TryShowTooltip(*RematchTooltip, false);
    // TryShowTooltip may refuse, so the state advances only if the tooltip is really up.
    if (RematchTooltip->IsActive()) state = RematchState::SeenTooltip;
}

void MainMenu::DailyEventTooltipGotIt() {
    PlayerEvent().MarkEventReminded();
    UpdateButtons();
}

}  // namespace quenzel
