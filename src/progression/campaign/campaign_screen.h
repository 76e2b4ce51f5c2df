#pragma once

#include <string>
#include <vector>

#include "progression/campaign/campaign_widgets.h"
#include "state/player/reward.h"
#include "ui/root/orv_window.h"

namespace quenzel {

class ProgressBarController;
class PuzzleMap;
class ScrollView;

/// The scroll position, from 0 at the bottom of the map to 1 at its top, at which something `depth` below the map's top
/// edge stands at the share `yAnchor` of the view's height.
float NormalizedScrollFor(float depth, float yAnchor, float mapHeight, float viewHeight);

/// The map of the running event: a trail of matches and chests that climbs from the sea bed to the grand prize.
class UICampaignScreen : public OrvWindow {
public:
    // The map and its taps (campaign_screen.cpp)

    /// Lays out the running event's map, or leaves if there is none.
    void OnStart() override;
    void Update() override;
    void OnShowOverlay(FTUEOverlay* overlay) override;
    void OnCloseOverlay(FTUEOverlay* overlay) override;

    void Init(const PuzzleMap& config);
    UICampaignNode::Status GetStatus(int puzzleIndex) const;
    UICampaignTreasure::Status GetTreasureStatus(int index) const;
    void RefreshNode(int index);

    void OnNodeTapped(int nodeIndex);
    void OnTreasureTapped(int nodeIndex);
    void OnBack();
    void OnInfo();
    void OnCurrencyButton();
    void OnFishRewardTapped();

    // Scrolling and the intro (campaign_screen_intro.cpp)

    void OnScroll();
    void RevealTreasure(int index);
    float GetNormalizedScrollValueForNodeAtYAnchor(const SceneObject& node, float yAnchor) const;

    // Set by the template

    Ref<Animator> animator;
    Ref<LimitedTimeFormatter> duration;
    Ref<Text> progressText;
    Ref<ProgressBarController> progressBar;
    /// By node index.
    std::vector<Ref<SceneObject>> nodeLocations;
    Ref<SceneObject> mapContainer, inputScrim;
    Ref<ScrollView> scrollView;
    /// One for each treasure.
    std::vector<Ref<Image>> ProgressBarTreasures;
    std::vector<std::string> ProgressBarTreasuresOpen, ProgressBarTreasuresClosed;
    Ref<SceneObject> CloseButton, Node1Finger;

    /// By node index; each node is in one of the two, and empty in the other.
    std::vector<Ref<UICampaignNode>> levelNodes;
    std::vector<Ref<UICampaignTreasure>> treasureNodes;
    bool isUIHidden = false;

private:
    void AddLevelNode(int index);
    void AddTreasureNode(int index);
    void RefreshTreasure(int index);
    bool IsCurrentNode(int index) const;
    void OnChestClosed(int nodeIndex, const std::vector<Reward>& rewards);
    void LeaveEndedEvent();
    void UpdateHiddenUI();

    Routine SnapToIndex(int index);
    Routine ShowIntro();
    void FinishIntro();
    Routine PanToIndexAndRevealTreasure(int index, float time, float initialDelay);
    Routine DelayedOpenPendingChest();
    Routine ScrollFramerate();
    float NormalizedScroll() const;
    void SetNormalizedScroll(float value);

    const PuzzleMap* mapConfig = nullptr;
    RoutineHandle scrollFramerate;
    bool wasTimerLocked = false;
    /// From the tap on a chest until the last overlay of its rewards has closed, so that the event does not expire
    /// before the player has seen them.
    bool isOpeningChest = false;
    int numberOfOverlaysForHiding = 0;
    int framesSinceChange = 0;
};

UICampaignScreen& BuildCampaignScreen(SceneObject& root);

}  // namespace quenzel
