#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

class LimitedTimeFormatter;
class LootCell;
class UserPuzzleState;

/// Whether the player is warned off an opponent.
bool IsMatchTooHard(int yourPower, int opponentPower);

/// A count that shows only above zero.
class NotificationBadge : public Component {
public:
    void UpdateBadgeNumber(int newAmount);

    Ref<SceneObject> Container;
    Ref<quenzel::Text> Text;
};

/// Sets the two sides of the current node's match against each other, and starts it. Without such a match it closes.
class PregameOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;

    /// Plays, unless the opponent calls for a warning first.
    void TryPlay();
    /// Takes the stamina and opens the puzzle screen.
    void Play();
    void DeclinePlay();
    void DontPlay() { Close(); }
    void OnIap();
    void PlayerPortraitTapped();

    Ref<Image> OpponentImage;
    Ref<Text> OpponentName;
    /// These hold "{0}" where the number goes.
    Ref<Text> YourPower, OpponentPower, NotEnoughFishButtonText;
    Ref<Graphic> YourBanner, OpponentBanner;
    Color strongColor = White, weakColor = White;
    Ref<SceneObject> YourFishContainer, TheirFishContainer;
    Ref<SceneObject> TooHardPopup;
    /// These hold "{name}" where the opponent's name goes.
    std::vector<Ref<Text>> TooHardTexts;
    Ref<SceneObject> StartButton, NotEnoughFishButton;
    bool isTooHard = false;

private:
    void ShowRequirement(int fishCount, int requirement);
    void ShowSides(const UserPuzzleState& match);
};

/// The result of the match that has just ended.
class PostgameOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;

    void LostClose();
    void ShowManageFish() { LostClose(); }
    void ShowGachaPopup();
    void HideGachaPopup() { GachaPopup->SetActive(false); }
    void PlayerPortraitTapped();

    Ref<SceneObject> WinGroup, LoseGroup, TieTitle, LossTitle;
    std::vector<Ref<Text>> OpponentNames, YourScores, OpponentScores;
    std::vector<Ref<Image>> OpponentImages;
    Ref<SceneObject> GachaPopup;
    Ref<NotificationBadge> ManageBadge;
    Ref<LimitedTimeFormatter> DailyCatchCooldown;
    Ref<SceneObject> RewardContainer;
    std::vector<Ref<LootCell>> RewardCells;

private:
    void ShowScores(const UserPuzzleState& match);
    void ShowRewards();

    bool tappedButton = false;
};

PregameOverlay& BuildPregameOverlay(SceneObject& parent);
/// The empty place of a fish that the player lacks.
SceneObject& BuildMissingFish(SceneObject& parent);
PostgameOverlay& BuildPostgameOverlay(SceneObject& parent);

}  // namespace quenzel
