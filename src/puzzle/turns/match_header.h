#pragma once

#include "engine/animation/animator.h"
#include "puzzle/match/match_widgets.h"
#include "puzzle/turns/tickup_text.h"

namespace quenzel {

class TargetLetter;
class UserPuzzleState;

/// The two sides of a match with their scores, and the tooltips that tell of their fish.
class MatchHeader : public Component {
public:
    /// It shows only for a puzzle with an opponent.
    void Init(const UserPuzzleState& state);
    void ShowTurn(bool isPlayersTurn);
    void UpdateScoreText(const UserPuzzleState& state);

    void ShowBoardFishTooltip(const TargetLetter& letter, const BoardFish& fish);
    void ShowPlayerTooltip(bool isPlayer);
    void HideBoardFishTooltip() { boardFishTooltip->Object().SetActive(false); }
    void HidePlayerTooltip(bool isPlayer) { TooltipRoot(isPlayer).SetActive(false); }
    void HideTooltips();

    Ref<SceneObject> PvPHeader;
    Ref<Image> YouImage, OpponentImage;
    Ref<Text> OpponentName;
    Ref<TickupText> YourScore, OpponentScore;
    /// Where caught fish fly.
    Ref<SceneObject> YourScorePosition, OpponentScorePosition;
    Ref<Animator> YourBorder, OpponentBorder;
    Ref<Animator> OpponentThinking, OpponentWheelIndicator;

    Ref<BoardFishTooltip> boardFishTooltip;
    Ref<PlayerFishTooltip> playerTooltip, opponentTooltip;

private:
    SceneObject& TooltipRoot(bool isPlayer) const { return (isPlayer ? playerTooltip : opponentTooltip)->Object(); }
};

/// The sign that the opponent is at the wheel goes above `wheel`.
MatchHeader& BuildMatchHeader(SceneObject& parent, SceneObject& wheel);

}  // namespace quenzel
