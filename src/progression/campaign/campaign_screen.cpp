/*
 * Runs the event map: `OnStart` finds the map and `Init` puts matches and chests on the places
 * that the template laid out. The player's event state holds the progress, and a node's look is
 * worked out from it anew at each refresh. Taps count only on the node that the progress points
 * at; they lead to a puzzle, a timer overlay or a chest. `Update` follows the timer lock and the
 * event's end, and hides the controls while overlays that cover the map are open.
 */
#include "progression/campaign/campaign_screen.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/resources/localisation.h"
#include "progression/events/running_event.h"
#include "services/analytics/orv_analytics_manager.h"
#include "state/design/design_information.h"
#include "state/events/puzzle_map.h"
#include "state/helpers/lists.h"
#include "state/player/user_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "state/ux_state.h"
#include "ui/overlays/ftue_overlay.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/limited_time_formatter.h"
#include "ui/widgets/progress_bar.h"

namespace quenzel {
namespace {

/// The interface stays hidden for so many frames, so that it does not flash between two overlays.
constexpr int FramesBeforeShowing = 2;

// A null overlay counts as one that hides the map. Showing and closing both ask here, which keeps
// the count of hiding overlays balanced.
bool HidesMap(const FTUEOverlay* overlay) {
    return !overlay || overlay->HideWhatsBelow;
}

std::string AvatarOf(const MapNode& node) {
    if (node.OpponentInfoConfig.empty()) return {};
    return DesignInformation::Instance->ImageForOpponent(OpponentInfo(node.OpponentInfoConfig).name, true);
}

// Reads the lock when the timer overlay closes, not when the node was tapped, so a lock that has
// gone by then brings up no dialog.
void OfferWayBack() {
    if (PlayerEvent().IsNodeTimerLocked) UIManager::Instance->ShowOverlay(OverlayType::EventCampaignDialogReturn);
}

void StartSoloNode() {
    UserEventState& event = PlayerEvent();
    // The exchange lets the start be tracked and saved once; while the flag stays set, entering
    // the puzzle again only changes the screen.
    if (!std::exchange(event.NodeHasBeenStarted, true)) {
        OrvAnalyticsManager::Instance->TrackEventPuzzleStarted(*event.CurrentEventLevel);
        event.NeedsEventScreenFTUE = false;
        UserState::Instance->SaveState();
    }
    UIManager::Instance->ShowScreen(WindowType::PuzzleScene);
}

}  // namespace

void UICampaignScreen::OnStart() {
    OrvWindow::OnStart();
    // An overlay that came along from the last screen will close on this one.
    if (const auto& carried = UIManager::Instance->OverlayManager->ActiveOverlay) OnShowOverlay(carried.Get());
    // Without a map `mapConfig` stays null, and `Update` does nothing while the screen leaves.
    const PuzzleMap* map = PuzzleManager::GetMapWithEventId(PlayerEvent().ActiveEvent);
    if (map) {
        Init(*map);
    } else {
        UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
    }
}

// Needs a place in `nodeLocations` for each node of the config, since the nodes are built on them
// by index.
void UICampaignScreen::Init(const PuzzleMap& config) {
    UserEventState& event = PlayerEvent();
    const std::vector<MapNode>& nodes = config.EventConfig->MapNodes;
    mapConfig = &config;
    levelNodes.assign(nodes.size(), nullptr);
    treasureNodes.assign(nodes.size(), nullptr);
    // Starts from the present lock, so that `Update` reacts only to a change after this.
    wasTimerLocked = event.IsNodeTimerLocked;
    event.MarkEventReminded();
    duration->EndTime = event.EventEndTime;

    for (int index = 0; index < Count(nodes); ++index) {
        if (nodes[index].IsTreasure) {
            AddTreasureNode(index);
        } else {
            AddLevelNode(index);
        }
    }
    // Progress is a node index and counts chests too, while the bar counts matches alone. With 3
    // of 12 matches done it fills to 0.25. The lower bound of 1 keeps a map without matches from
    // dividing by zero.
    const int done = config.EventConfig->LevelIndexForNodeIndex(std::min(event.CurrentCampaignProgress, Count(nodes)));
    progressBar->SetFill(static_cast<float>(done) / static_cast<float>(std::max(config.GetPuzzleCount(), 1)));
    progressText->text = Tr("EventProgress", done, config.GetPuzzleCount());

    // After the intro has been seen, the map jumps to the current node, and a chest waiting there
    // opens by itself. Otherwise the intro does the scrolling.
    if (event.IsEventIntroViewed) {
        Run(SnapToIndex(event.CurrentCampaignProgress));
        if (event.CurrentNode() && event.CurrentNode()->IsTreasure) Run(DelayedOpenPendingChest());
    } else {
        Run(ShowIntro());
    }
    // A newcomer gets the pointing finger and no way out until the first tap on the current node,
    // where `OnNodeTapped` brings the button back.
    CloseButton->SetActive(!event.NeedsEventScreenFTUE);
    Node1Finger->SetActive(event.NeedsEventScreenFTUE);
}

void UICampaignScreen::AddLevelNode(int index) {
    const EventConfig& config = *mapConfig->EventConfig;
    // Matches are numbered from 1 without counting chests, so the number can be lower than the
    // node's own position on the trail.
    const int number = config.LevelIndexForNodeIndex(index) + 1;
    UICampaignNode& node = BuildCampaignNode(*nodeLocations[index], fmt::format("Match{}", number));
    node.Init(index, number, GetStatus(index), AvatarOf(config.MapNodes[index]));
    node.tapAction = {*this, &UICampaignScreen::OnNodeTapped};
    levelNodes[index] = node;
}

void UICampaignScreen::AddTreasureNode(int index) {
    const int treasure = mapConfig->EventConfig->TreasureIndexForNodeIndex(index);
    UICampaignTreasure& chest = BuildCampaignTreasure(*nodeLocations[index], fmt::format("Chest{}", treasure + 1),
                                                      treasure + 1 == mapConfig->GetNumTreasures());
    chest.Init(index, GetTreasureStatus(index), treasure);
    chest.tapAction = {*this, &UICampaignScreen::OnTreasureTapped};
    treasureNodes[index] = chest;
    // Has to follow the assignment above, because it reaches the chest through `treasureNodes`.
    RefreshTreasure(index);
}

// With progress 3, nodes 0 to 2 are complete, node 3 is available or timer-locked, and node 4
// onwards is unavailable.
UICampaignNode::Status UICampaignScreen::GetStatus(int puzzleIndex) const {
    using enum UICampaignNode::Status;
    const UserEventState& event = PlayerEvent();
    if (puzzleIndex > event.CurrentCampaignProgress) return Unavailable;
    if (puzzleIndex < event.CurrentCampaignProgress) return Complete;
    return event.IsNodeTimerLocked ? TimerLocked : Available;
}

UICampaignTreasure::Status UICampaignScreen::GetTreasureStatus(int index) const {
    using enum UICampaignTreasure::Status;
    // The chest at the current progress is still unopened; it counts as opened once progress has
    // moved past it.
    return index < PlayerEvent().CurrentCampaignProgress ? Opened : Unopened;
}

// Accepts any index. The slots of chests are null, and progress can lie past the last node once
// the map is finished.
void UICampaignScreen::RefreshNode(int index) {
    if (IsIndexOf(levelNodes, index) && levelNodes[index]) levelNodes[index]->RefreshStatus(GetStatus(index));
}

// Unlike `RefreshNode`, needs the index of a chest that has been added. It updates the chest on
// the map and its picture on the progress bar, which is found by treasure index and not by node
// index.
void UICampaignScreen::RefreshTreasure(int index) {
    const UICampaignTreasure::Status status = GetTreasureStatus(index);
    const int treasure = mapConfig->EventConfig->TreasureIndexForNodeIndex(index);
    const bool isOpen = status == UICampaignTreasure::Status::Opened;
    treasureNodes[index]->RefreshStatus(status);
    ProgressBarTreasures[treasure]->picture =
        (isOpen ? ProgressBarTreasuresOpen : ProgressBarTreasuresClosed)[treasure];
}

bool UICampaignScreen::IsCurrentNode(int index) const {
    return UserState::Instance->GetProgressForEvent(mapConfig->EventConfig->EventId()) == index;
}

void UICampaignScreen::OnNodeTapped(int nodeIndex) {
    Log::Info("Tapped node {}", nodeIndex);
    const Puzzle* puzzle = PlayerEvent().CurrentNodePuzzle();
    if (!IsCurrentNode(nodeIndex) || !puzzle) return;
    // A newcomer who turns out to lack the fish or the stamina for the first match must be able to leave.
    CloseButton->SetActive(true);

    UIManager& ui = *UIManager::Instance;
    if (PlayerEvent().IsNodeTimerLocked) {
        PlaySound("Click");
        // The lock is checked before `CurrentPuzzle` is set, so a locked tap leaves the chosen
        // puzzle as it was.
        return ui.ShowOverlay(OverlayType::VadavududoEventTimerOverrideOverlay, {*this, [] { OfferWayBack(); }});
    }
    PlaySound("LevelTap");
    // Set before either way into the match: an opponent brings the pregame overlay first, a solo
    // match opens the puzzle scene at once.
    UXState::Instance->CurrentPuzzle = puzzle;
    if (puzzle->HasOpponent) {
        ui.ShowOverlay(OverlayType::PregameOverlay);
    } else {
        StartSoloNode();
    }
}

void UICampaignScreen::OnTreasureTapped(int nodeIndex) {
    if (!IsCurrentNode(nodeIndex)) return;
    PlaySound("EventChestPrompt");
    isOpeningChest = true;
    const std::vector<Reward> rewards = UserState::Instance->OnOpenCampaignTreasure();
    UXState::Instance->EventChestRewards = rewards;
    UXState::Instance->EventChestNodeIndex = nodeIndex;
    // The callback keeps its own copy of the rewards, as the local list is gone when the overlay
    // closes. The map is not refreshed until then.
    UIManager::Instance->ShowOverlay(OverlayType::EventChestOpen,
                                     {*this, [this, nodeIndex, rewards] { OnChestClosed(nodeIndex, rewards); }});
}

void UICampaignScreen::OnChestClosed(int nodeIndex, const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) UserState::Instance->UnhideReward(reward);
    const OverlayType slide = mapConfig->EventConfig->completeSlide;
    // The closing slide appears only if one is configured and the chest held a fish. The chest
    // then counts as being opened until that slide closes too.
    const bool showsPrize = slide != OverlayType::Unconfigured && FindBy(rewards, &Reward::type, Reward::Type::Fish);
    if (showsPrize) {
        UIManager::Instance->ShowOverlay(slide, {*this, [this] { isOpeningChest = false; }});
    } else {
        isOpeningChest = false;
    }

    RefreshTreasure(nodeIndex);
    // Goes through all nodes, since a change of progress alters the status of more than the chest.
    for (int index = 0; index < Count(levelNodes); ++index) RefreshNode(index);
}

void UICampaignScreen::OnBack() {
    PlaySound("Click");
    UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
}

void UICampaignScreen::OnInfo() {
    const UserEventState& event = PlayerEvent();
    if (!event.Config || event.Config->introSlide1 == OverlayType::Unconfigured) return;
    PlaySound("EventPrompt");
    OrvAnalyticsManager::Instance->TrackEventInfoButtonTapped(event);
    UIManager::Instance->ShowOverlay(event.Config->introSlide1);
}

void UICampaignScreen::OnCurrencyButton() {
    OpenStoreFromCounter(Object(), WindowType());
}

void UICampaignScreen::OnFishRewardTapped() {
    if (PlayerEvent().GetActiveEventFishGrandPrize()) ShowGrandPrizeFish({});
}

void UICampaignScreen::Update() {
    if (!mapConfig || !UserState::Instance || !PlayerEvent().IsEventActive) return;
    UserEventState& event = PlayerEvent();
    event.UpdateEvent();
    // Expiry is not even checked during a chest opening; the check comes round again on the first
    // frame after it.
    if (!isOpeningChest && UserState::Instance->CheckEventExpiration()) return LeaveEndedEvent();
    // Stores this frame's lock and tests the last one. Only a change from locked to unlocked
    // refreshes the node.
    if (std::exchange(wasTimerLocked, event.IsNodeTimerLocked) && !event.IsNodeTimerLocked) {
        RefreshNode(event.CurrentCampaignProgress);
    }
    UpdateHiddenUI();
}

void UICampaignScreen::LeaveEndedEvent() {
    UserState::Instance->SaveState();
    // Stops the pan or the delayed chest, which would otherwise go on working on an event that is
    // over.
    StopRoutines();
    // Whatever is open is about the event, and would otherwise follow the player to the menu.
    UIManager::Instance->OverlayManager->CloseActiveOverlay();
    OnBack();
}

void UICampaignScreen::OnShowOverlay(FTUEOverlay* overlay) {
    // The count is raised within the log call's arguments, so this line is more than logging. The
    // same goes for the lowering below.
    if (HidesMap(overlay)) Log::Info("Campaign Upping numberOfOverlaysForHiding to {}", ++numberOfOverlaysForHiding);
}

void UICampaignScreen::OnCloseOverlay(FTUEOverlay* overlay) {
    if (HidesMap(overlay)) Log::Info("Campaign Lowering numberOfOverlaysForHiding to {}", --numberOfOverlaysForHiding);
}

// Hiding takes effect at once, showing waits. From a counter of 0, two frames only count up and
// the third shows the controls; an overlay that opens in between keeps them hidden.
void UICampaignScreen::UpdateHiddenUI() {
    const bool shouldHide = numberOfOverlaysForHiding > 0;
    if (shouldHide == isUIHidden) return;
    if (!shouldHide && framesSinceChange < FramesBeforeShowing) {
        ++framesSinceChange;
        return Log::Info("Waiting a frame...");
    }
    Log::Info("Setting shouldHide to {}", shouldHide ? "True" : "False");
    animator->SetBool("Hidden", shouldHide);
    framesSinceChange = 0;
    isUIHidden = shouldHide;
}

}  // namespace quenzel
