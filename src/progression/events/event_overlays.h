#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/overlays/ftue_overlay.h"

namespace quenzel {

class EventRewardCell;
class LimitedTimeFormatter;
class LootCell;

/// The types by which an event's design asks for its slides. Nothing else in the game shows them.
namespace EventSlide {
inline constexpr OverlayType Welcome = OverlayType::L1_1;
inline constexpr OverlayType Rules = OverlayType::L1_2;
inline constexpr OverlayType Complete = OverlayType::GachaForced;
}  // namespace EventSlide

/// A slide that introduces the running event.
class EventStartOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    /// Shows the fish's card, and then the first slide again.
    void OnFishRewardTapped();

    /// Optional.
    Ref<LimitedTimeFormatter> timeLeft;
};

/// Sells the rest of a map node's wait.
class EventTimerOverrideOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    void Update() override;
    void OnBuyTapped();
    void OnCurrencyButton();

    Ref<LimitedTimeFormatter> countdownText;
    Ref<Text> cost;
    int skipCost = 0;
};

/// Shows what a treasure held. The rewards have been credited already.
class EventChestOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;
    void OpenChest();

    Ref<Image> introBoxSprite, rewardBoxSprite;
    /// One for each treasure of the map.
    std::vector<std::string> closedChestSprites, openChestSprites;
    Ref<SceneObject> rewardContainer;
    std::vector<Ref<LootCell>> AllRewards;
    Ref<Image> fishReward;
};

class EventCompleteOverlay : public FTUEOverlay {
public:
    void Show(FTUEOverlays& overlayManager, Action cb, const FTUEOverlays::OverlayConfig& cfg) override;

    std::vector<Ref<EventRewardCell>> rewards;
    Ref<SceneObject> rewardView, noRewardView;
};

/// Suggests ordinary puzzles to a player who has to wait for the next match.
class CampaignReturnOverlay : public FTUEOverlay {
public:
    void GoToMainGame();
};

EventStartOverlay& BuildEventWelcomeOverlay(SceneObject& parent);
EventStartOverlay& BuildEventRulesOverlay(SceneObject& parent);
EventTimerOverrideOverlay& BuildEventTimerOverrideOverlay(SceneObject& parent);
EventChestOverlay& BuildEventChestOverlay(SceneObject& parent);
EventCompleteOverlay& BuildEventCompleteOverlay(SceneObject& parent);
CampaignReturnOverlay& BuildCampaignReturnOverlay(SceneObject& parent);

}  // namespace quenzel
