/*
 * Presents the due match and starts it. Show lines up both teams and stores in isTooHard whether
 * the opponent is far stronger, so it has to run before TryPlay. TryPlay goes straight to Play or
 * opens the warning popup first. Play looks the match up again, takes the stamina, readies the
 * level and opens the puzzle screen.
 */
#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "progression/events/running_event.h"
#include "puzzle/match/match_overlays.h"
#include "puzzle/match/match_widgets.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

/// An opponent with more than so many times the player's power is too hard.
constexpr double TooHardRatio = 1.2;

/// Null unless an event is running and its current node is a match.
UserPuzzleState* DueMatch() {
    const UserEventState& event = PlayerEvent();
    const Puzzle* puzzle = event.CurrentNodePuzzle();
    // The current node is read only once a puzzle with an opponent is known to exist. The event
    // keeps ownership of the level, so the raw pointer must not outlive a change of
    // CurrentEventLevel, such as the one in Play.
    return puzzle && puzzle->HasOpponent && !event.CurrentNode()->IsTreasure ? event.CurrentEventLevel.get() : nullptr;
}

/// Lines the fish up, the strongest first, and gives their power.
int ShowTeam(SceneObject& container, Text& powerText, std::vector<BoardFish> team) {
    // The team is a copy, so sorting leaves the caller's order alone. Fish of equal value keep
    // their order.
    std::ranges::stable_sort(team, std::greater(), &BoardFish::Value);
    for (const BoardFish& fish : team) BuildBoardFishUI(container).Init(fish);
    const int power = TotalValue(team);
    // The label's own text is the pattern that the number is put into.
    powerText.text = FillIn(powerText.text, power);
    return power;
}

std::string FishCountInWords(int count) {
    // Only four and five are spelled out; a count of 3 gives "3".
    return count == 5 ? "FIVE" : count == 4 ? "FOUR" : std::to_string(count);
}

}  // namespace

bool IsMatchTooHard(int yourPower, int opponentPower) {
    // With a power of 100 the limit is 120: an opponent of 120 is still fair, one of 121 is too
    // hard.
    return yourPower * TooHardRatio < opponentPower;
}

void PregameOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    UserPuzzleState* match = DueMatch();
    if (!match) {
        Log::Warning("No event has a match to play");
        return Close();
    }
    match->UpdateBoardFishCoordinates();
    ShowSides(*match);
    // This follows ShowSides because the places for missing fish go into the same container, after
    // the real fish.
    ShowRequirement(Count(UserState::Instance->ActiveBoardFish), PlayerEvent().CurrentNode()->FishRequirement);
    TooHardPopup->SetActive(false);
    OrvAnalyticsManager::Instance->TrackEventPregameShown(*match);
}

void PregameOverlay::ShowSides(const UserPuzzleState& match) {
    const std::string name = match.Opponent ? match.Opponent->name : "";
    OpponentName->text = name;
    OpponentImage->picture = DesignInformation::Instance->ImageForOpponent(name, true);
    for (const auto& text : TooHardTexts) text->text = ReplaceAll(text->text, "{name}", name);

    const int yours = ShowTeam(*YourFishContainer, *YourPower, UserState::Instance->ActiveBoardFish);
    const int theirs = ShowTeam(*TheirFishContainer, *OpponentPower, match.OpponentFish);
    // Equal powers count as strong for the player and weak for the opponent. The banners change at
    // any deficit, the warning only beyond the ratio: 100 against 110 is weak but not too hard.
    YourBanner->color = yours < theirs ? weakColor : strongColor;
    OpponentBanner->color = yours < theirs ? strongColor : weakColor;
    isTooHard = IsMatchTooHard(yours, theirs);
}

void PregameOverlay::ShowRequirement(int fishCount, int requirement) {
    StartButton->SetActive(fishCount >= requirement);
    NotEnoughFishButton->SetActive(fishCount < requirement);
    NotEnoughFishButtonText->text = FillIn(NotEnoughFishButtonText->text, FishCountInWords(requirement));
    // With 3 fish and a requirement of 5, slots 3 and 4 are added. With enough fish the loop does
    // not run.
    for (int slot = fishCount; slot < requirement; ++slot) BuildMissingFish(*YourFishContainer);
}

void PregameOverlay::TryPlay() {
    PlaySound("PregameStart");
    if (!isTooHard) return Play();
    UserEventState& event = PlayerEvent();
    OrvAnalyticsManager::Instance->TrackNotStrongShown(event);
    TooHardPopup->SetActive(true);
    // Only a state of None moves on, so a later rematch state is not overwritten.
    if (event.RematchState == RematchState::None) event.RematchState = RematchState::SeenTooPowerful;
}

void PregameOverlay::Play() {
    PlaySound("Click");
    if (!DueMatch()) return Close();
    UserState& user = *UserState::Instance;
    UserEventState& event = PlayerEvent();
    UIManager& ui = *UIManager::Instance;
    if (isTooHard) OrvAnalyticsManager::Instance->TrackNotStrongPlay(event);

    const int cost = DesignInformation::Instance->EventStaminaCost;
    // The check comes before any change, so a player who is short pays nothing and the node is not
    // marked as started. The callback captures nothing and so does not depend on this overlay
    // still existing.
    if (user.GetCurrency(CurrencyType::Stamina) < cost) {
        return ui.ShowOverlay(OverlayType::RefillStamina,
                              [] { UIManager::Instance->ShowOverlay(OverlayType::PregameOverlay); });
    }
    user.AddCurrency(-cost, CurrencyType::Stamina);
    // Only the first start makes a fresh level and is tracked. A later try keeps the level that is
    // there, but pays the stamina again.
    if (!std::exchange(event.NodeHasBeenStarted, true)) {
        event.CurrentEventLevel = std::make_shared<UserPuzzleState>(*event.CurrentNodePuzzle());
        OrvAnalyticsManager::Instance->TrackEventPuzzleStarted(*event.CurrentEventLevel);
        event.NeedsEventScreenFTUE = false;
    }
    UXState::Instance->CurrentPuzzle = event.CurrentEventLevel->Puzzle;
    user.SaveState();
    ui.ShowScreen(WindowType::PuzzleScene);
    Close();
}

void PregameOverlay::DeclinePlay() {
    PlaySound("Click");
    OrvAnalyticsManager::Instance->TrackNotStrongDontPlay(PlayerEvent());
    // Only the popup closes. isTooHard stays set, so the next TryPlay warns again.
    TooHardPopup->SetActive(false);
}

void PregameOverlay::OnIap() {
    OpenStoreFromCounter(Object(), WindowType::MainMenuScene);
}

void PregameOverlay::PlayerPortraitTapped() {
    UserState::Instance->TogglePortrait();
}

}  // namespace quenzel
