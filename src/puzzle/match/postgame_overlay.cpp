/*
 * Shows how the last match ended. Show picks the groups and titles from the result flags in
 * UXState, then fills in the scores, the badge and the daily catch timer, and after a win the
 * rewards. The button handlers report to analytics, open the fish popup or switch the portrait.
 */
#include "progression/events/running_event.h"
#include "puzzle/match/match_overlays.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/design/design_information.h"
#include "state/helpers/quenzel_extensions.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/cells/loot_cell.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {

void NotificationBadge::UpdateBadgeNumber(int newAmount) {
    // At zero or below the badge is hidden, though its text is still written.
    Container->SetActive(newAmount > 0);
    Text->text = std::to_string(newAmount);
}

void PostgameOverlay::Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) {
    FTUEOverlay::Show(overlayManager, std::move(cb), cfg);
    const UXState& ux = *UXState::Instance;
    WinGroup->SetActive(ux.WasLastNodeWin);
    // A tie shares the group of a loss, and only the title tells them apart.
    LoseGroup->SetActive(ux.WasLastNodeLoss || ux.WasLastNodeTie);
    TieTitle->SetActive(ux.WasLastNodeTie);
    LossTitle->SetActive(ux.WasLastNodeLoss);
    if (ux.LastPuzzleState) ShowScores(*ux.LastPuzzleState);

    UserState& user = *UserState::Instance;
    ManageBadge->UpdateBadgeNumber(Count(user.UserTanksState.GetPurchasableFish(user.Shells.Currency())));
    DailyCatchCooldown->EndTime = ZotTime::SecondsFromNow(user.SecondsUntilNextDailyBox());
    DailyCatchCooldown->Object().SetActive(user.GetDailyBoxState() == DailyBoxState::Collected);
    HideGachaPopup();
    // After any other result the rewards on hand are still those of an earlier win.
    if (ux.WasLastNodeWin) ShowRewards();
}

void PostgameOverlay::ShowScores(const UserPuzzleState& match) {
    for (const auto& text : YourScores) text->text = fmt::to_string(match.Score);
    for (const auto& text : OpponentScores) text->text = fmt::to_string(match.OpponentScore);
    // Without an opponent the scores are already written, but names and pictures stay as they
    // were.
    if (!match.Opponent) return;
    const std::string& name = match.Opponent->name;
    for (const auto& text : OpponentNames) text->text = name;
    for (const auto& image : OpponentImages) {
        image->picture = DesignInformation::Instance->ImageForOpponent(name, UXState::Instance->WasLastNodeLoss);
    }
}

void PostgameOverlay::ShowRewards() {
    QuenzelExtensions::DestroyAndClear(RewardCells);
    for (const Reward& reward : UXState::Instance->LastMapPuzzleNodeRewards) {
        // Gems and experience get no cell and are not unhidden here. If a win paid nothing else,
        // the list stays empty and the container is hidden below.
        if (reward.type == Reward::Type::Gem || reward.type == Reward::Type::Xp) continue;
        RewardCells.emplace_back(BuildLootCell(*RewardContainer))->Init(reward);
        UserState::Instance->UnhideReward(reward);
    }
    RewardContainer->SetActive(!RewardCells.empty());
}

void PostgameOverlay::LostClose() {
    OrvAnalyticsManager::Instance->TrackPostGameLossContinue(PlayerEvent());
    Close();
}

void PostgameOverlay::ShowGachaPopup() {
    // The exchange sets the flag and gives its old value, so later taps open the popup without
    // being tracked again.
    if (!std::exchange(tappedButton, true)) OrvAnalyticsManager::Instance->TrackPostGameLossNewFish(PlayerEvent());
    GachaPopup->SetActive(true);
}

void PostgameOverlay::PlayerPortraitTapped() {
    UserState::Instance->TogglePortrait();
}

}  // namespace quenzel
