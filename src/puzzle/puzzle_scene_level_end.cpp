#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "engine/ui/button.h"
#include "platform/platform.h"
#include "puzzle/level_end/level_end_panel.h"
#include "puzzle/panels/dictionary_panel.h"
#include "puzzle/panels/word_lists.h"
#include "puzzle/puzzle_scene.h"
#include "services/ads/orv_ads_manager.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {
namespace {

std::string CompleteTitle(UserState& user) {
    const bool dailyAwaits =
        user.GetDailyPuzzleStatus() == DailyPuzzleStatus::Available && !user.HasSeenDailyPuzzleFTUE;
    return dailyAwaits ? "NEXT" : Tr(user.IsComplete() ? "Done" : "Sweet");
}

std::string_view CompleteSound(const UserPuzzleState& state) {
    if (!state.HasOpponent()) return "LevelComplete";
    return UXState::Instance->WasLastNodeWin ? "LevelWon" : "LevelLost";
}

/// Puts up an offer of a video that multiplies so many coins, if there is a video to be had.
bool PrepareVideoOffer(std::string_view placement, std::optional<int> coinsEarned) {
    if (!OrvAdsManager::Instance->IsRewardAdAvailable(placement)) return false;
    UXState& ux = *UXState::Instance;
    ux.IncentOfferName = placement;
    ux.coinsEarnedBeforeVideoOffer = coinsEarned.value_or(0);
    ux.bonusFromVideoOffer = coinsEarned ? UserState::Instance->rewardAdState.GetBonusForAmount(*coinsEarned) : 0;
    if (coinsEarned) ux.currencyFromVideoOffer = CurrencyType::Buck;
    return true;
}

}  // namespace

// The level's end, in order:
// 1. The last word: `TryTriggerLevelCompleteUI` pays for the puzzle and plays the screen's "LevelComplete".
// 2. A match shows its result in the postgame overlay once a store that is open has closed, and the overlay's closing
//    is the continue step. Every other end brings the panel in (`OnLevelEndShown`): a daily puzzle, or a level that
//    moves the player on, then reveals its rewards and continues by itself; a replay waits for "Continue".
// 3. The continue step (`OnCompleteButton`) runs once, however it is reached: the rewards show in the balances, then a
//    level that moved the player on feeds the fish, or else a video may be offered.
// 4. `CompleteLevel` leaves for the next screen when that is done. A screen that is left before then settles first
//    (`SettleBeforeLeaving`).

void PuzzleScene::TryTriggerLevelCompleteUI() {
    if (!state->IsComplete || ShowedLevelComplete) return;
    SetPulsesDisabled(true);
    HideLists();
    SetTargeting(false);
    dictionary->DictionaryState->SetActive(false);
    lists->UpdateRewards(true);
    levelEnd->UpdateRewards(true);
    PayForPuzzle();

    const Puzzle& puzzle = *state->Puzzle;
    if (!puzzle.IsDailyPuzzle) levelEnd->CompleteText->text = CompleteTitle(*UserState::Instance);
    levelEnd->caption->text = puzzle.IsDailyPuzzle ? Tr("DailyPuzzleSolved") : Tr("LevelSolved", puzzle.Title());
    levelEnd->TokenProgressBarContainer->SetActive(false);
    levelEnd->ShadowLootButton->SetActive(false);
    backBtn->SetInteractable(false);

    PlaySound(CompleteSound(*state));
    animator->SetBool("IsMatch", state->HasOpponent());
    animator->SetTrigger("LevelComplete");
    if (state->HasOpponent()) Run(ShowMatchResult());
}

Routine PuzzleScene::ShowMatchResult() {
    // A store opened on the opponent's turn is closed before the result comes up, not left open under it.
    while (store) co_await NextFrame();
    UIManager::Instance->ShowOverlay(OverlayType::PostgameOverlay, {*this, &PuzzleScene::OnCompleteButton});
}

void PuzzleScene::PayForPuzzle() {
    UserState& user = *UserState::Instance;
    ShowedLevelComplete = UXState::Instance->HasCompletedALevelThisSession = true;
    const int levelBefore = user.CurrentProgressionLevelIndex;
    user.PuzzleIsComplete(state);
    ClusterCompleted = user.CurrentProgressionLevelIndex != levelBefore || state->Puzzle->IsEventPuzzle;
    UXState::Instance->LastPuzzleState = state;
}

void PuzzleScene::OnLevelEndShown() {
    if (RevealsRewardsByItself()) Run(DoRevealThenContinue());
}

/// A replay has nothing to reveal.
bool PuzzleScene::RevealsRewardsByItself() const {
    return state->Puzzle->IsDailyPuzzle || ClusterCompleted;
}

Routine PuzzleScene::DoRevealThenContinue() {
    if (hasContinued) co_return;
    rewardReveal = levelEnd->Run(levelEnd->RevealRewards());
    co_await rewardReveal;
    // A prompt that the last word brought up is not swept away unanswered, nor a store left open under what follows.
    while ((UIManager::Instance->IsShowingOverlay() || store) && !hasContinued) co_await NextFrame();
    OnCompleteButton();
}

void PuzzleScene::OnCompleteButton() {
    if (std::exchange(hasContinued, true)) return;
    RecordTimeSpent();
    rewardReveal.Stop();
    RevealEarnedRewards();

    if (ClusterCompleted && !state->HasOpponent()) {
        const auto fed = [this] {
            UserState::Instance->SaveState();
            CompleteLevel();
        };
        animator->SetTrigger("StepAside");
        UIManager::Instance->ShowOverlay(OverlayType::FeedFishOverlay, {*this, fed});
    } else if (ClusterCompleted || !TryOfferVideo()) {
        CompleteLevel();
    }
}

void PuzzleScene::RevealEarnedRewards() {
    for (const Reward& reward : std::exchange(UXState::Instance->ClusterRewardsEarned, {})) {
        UserState::Instance->UnhideReward(reward);
    }
}

bool PuzzleScene::TryOfferVideo() {
    UserRewardAdState& ads = UserState::Instance->rewardAdState;
    const auto offer = [&](OverlayType overlay, void (UserRewardAdState::*reset)()) {
        const auto closed = [this, reset] {
            if (reset) (UserState::Instance->rewardAdState.*reset)();
            CompleteLevel();
        };
        UIManager::Instance->ShowOverlay(overlay, {*this, closed});
        return true;
    };

    if (ads.ShouldShowChestOffer() && PrepareVideoOffer(OrvAdsManager::ChestOfferPlacementName, ads.lastChestReward)) {
        return offer(OverlayType::ProgressionIncentOverlay, &UserRewardAdState::ResetChestOffer);
    }
    if (ads.ShouldShowWildOffer() && PrepareVideoOffer(OrvAdsManager::WildOfferPlacementName, std::nullopt)) {
        return offer(OverlayType::WildOfferOverlay, nullptr);
    }
    return ads.ShouldShowProgressionOffer() &&
           PrepareVideoOffer(OrvAdsManager::ProgressionOfferPlacementName, ads.ProgressionCoinsAccumulated()) &&
           offer(OverlayType::ProgressionIncentOverlay, &UserRewardAdState::ResetProgressionOffer);
}

void PuzzleScene::CompleteLevel() {
    const UserState& user = *UserState::Instance;
    UXState& ux = *UXState::Instance;
    const Puzzle& puzzle = *state->Puzzle;

    auto next = WindowType::MainMenuScene;
    if (puzzle.IsDailyPuzzle || user.IsComplete()) {
        PlaySound("Click");
        if (puzzle.IsDailyPuzzle) ux.JustFinishedADailyPuzzle = true;
    } else {
        PlaySound("LevelTap");
        ux.JustFinishedALevel = true;
        if (!ClusterCompleted) {
            ux.CurrentPuzzle = user.CurrentProgressionLevel()->Puzzle;
            next = WindowType::PuzzleScene;
        } else if (puzzle.IsEventPuzzle && state->Score > state->OpponentScore) {
            next = WindowType::CampaignMap;
        }
    }
    UIManager::Instance->ShowScreen(next);
    Log::Info("Level finish {}", puzzle.PuzzleNumber());
    Platform::Get().publisher.OnGameFinished(true, puzzle.PuzzleNumber());
}

void PuzzleScene::OnBackButton() {
    UIManager& ui = *UIManager::Instance;
    // A match that has been decided can no longer be left before its result.
    if (state->HasOpponent() && state->IsComplete) return TryTriggerLevelCompleteUI();
    if (state->HasOpponent() && state->Puzzle->IsEventPuzzle) {
        return ui.ShowGenericOverlay(OverlayType::GenericMultiButtonOverlay, Tr("ForfeitTitle"), Tr("ForfeitQuestion"),
                                     {*this, &PuzzleScene::Forfeit}, {}, Tr("ForfeitLeave"), Tr("ForfeitStay"));
    }

    PuzzleAutoStart::SetAutoStart(false);
    RecordTimeSpent();
    PlaySound("Click");
    ui.ShowScreen(WindowType::MainMenuScene);
    Log::Info("level finish (false){}", state->Puzzle->PuzzleNumber());
    Platform::Get().publisher.OnGameFinished(false, state->Puzzle->PuzzleNumber());
}

void PuzzleScene::Forfeit() {
    // The opponent plays on while the question is open.
    if (state->IsComplete) return;
    OrvAnalyticsManager::Instance->TrackEventLevelForfeited(*state);
    state->Score = 0;
    state->OpponentScore = 1;
    UserState::Instance->OnCompleteCampaignLevel(*state);
    UserState::Instance->SaveState();
    UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
}

/// Whoever leaves before the celebration is over still gets, and sees, all that the puzzle pays.
void PuzzleScene::SettleBeforeLeaving() {
    if (!state || !state->IsComplete) return;
    if (!ShowedLevelComplete) {
        PayForPuzzle();
        UXState& ux = *UXState::Instance;
        (state->Puzzle->IsDailyPuzzle ? ux.JustFinishedADailyPuzzle : ux.JustFinishedALevel) = true;
    }
    hasContinued = true;
    RevealEarnedRewards();
    UserState::Instance->Shells.UnhideAllCurrency();
}

}  // namespace quenzel
