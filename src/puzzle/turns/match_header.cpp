/*
 * Fills the match header from the puzzle state and opens and closes its tooltips. Init switches
 * the header off and stops early when the puzzle has no opponent; otherwise it sets the opponent's
 * name and picture, hands both sides' fish to their tooltips, then goes through ShowTurn and
 * UpdateScoreText, which also serve later changes.
 */
#include "puzzle/turns/match_header.h"

#include "engine/audio/audio.h"
#include "puzzle/board/target_letter.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"

namespace quenzel {

void MatchHeader::Init(const UserPuzzleState& state) {
    PvPHeader->SetActive(state.HasOpponent());
    if (!state.HasOpponent()) return;
    // A state can have an opponent without these details; name and picture then stay as they were.
    if (state.Opponent) {
        OpponentName->text = state.Opponent->name;
        OpponentImage->picture = DesignInformation::Instance->ImageForOpponent(state.Opponent->name, true);
    }
    playerTooltip->InitWithBoardFish(UserState::Instance->ActiveBoardFish, true);
    opponentTooltip->InitWithBoardFish(state.OpponentFish, false);
    ShowTurn(state.isPlayersTurn);
    UpdateScoreText(state);
}

void MatchHeader::ShowTurn(bool isPlayersTurn) {
    // Both borders take opposite values of one flag, so one side at a time is marked active.
    YourBorder->SetBool("TurnActive", isPlayersTurn);
    OpponentBorder->SetBool("TurnActive", !isPlayersTurn);
}

void MatchHeader::UpdateScoreText(const UserPuzzleState& state) {
    // TickupText ignores an unchanged value, so repeated calls start no new count.
    YourScore->SetText(Saturate(state.Score));
    OpponentScore->SetText(Saturate(state.OpponentScore));
}

void MatchHeader::ShowBoardFishTooltip(const TargetLetter& letter, const BoardFish& fish) {
    PlaySound("TapFishTooltip");
    boardFishTooltip->InitWithFish(fish);
    const Rect cell = letter.Object().WorldRect();
    boardFishTooltip->Object().SetActive(true).SetWorldPosition(Vec2(cell.Center().x, cell.min.y));
}

void MatchHeader::ShowPlayerTooltip(bool isPlayer) {
    PlaySound("TapPlayerTooltip");
    TooltipRoot(isPlayer).SetActive(true);
}

void MatchHeader::HideTooltips() {
    HideBoardFishTooltip();
    HidePlayerTooltip(true);
    HidePlayerTooltip(false);
}

}  // namespace quenzel
