/*
 * Moves the player through a running event and decides when it ends. Finishing a match or puzzle
 * settles the current map node, and opening a treasure pays for its node and steps past it; both
 * then load CurrentEventLevel for the node that CurrentCampaignProgress has reached. An event ends
 * when its time is up, its map is finished or its prize ladder has been seen to the top, but not
 * while a treasure waits on the current node. The last functions rebuild the list of board fish
 * and switch portraits.
 */
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/rules_reporter.h"
#include "state/ux_state.h"

namespace quenzel {
namespace {

/// An event waits for its treasure to be opened.
bool MayEnd(const UserEventState& event) {
    return event.IsEventActive && !(event.CurrentNode() && event.CurrentNode()->IsTreasure);
}

void StartNodeTimer(UserEventState& event, const Puzzle& puzzle) {
    event.IsNodeTimerLocked = puzzle.EventCooldown > 0;
    event.SetNodeTimerAmount(puzzle.EventCooldown);
}

/// A match's rewards are counted up by the screen that ends it; a node played alone has no such screen.
void WinNode(UserState& user, UserEventState& event, const MapNode& node, bool hasOpponent) {
    std::vector<Reward>& rewards = UXState::Instance->LastMapPuzzleNodeRewards;
    // Emptied first, so that the list holds the rewards of this node alone.
    rewards.clear();
    for (const Reward& reward : node.Rewards) {
        if (reward.amount > 0) user.AddReward(rewards.emplace_back(reward), hasOpponent);
    }
    event.RematchState = RematchState::None;
    // The increment comes first, so the statistics get the new progress: winning at 3 records 4.
    user.UserStats.SetEventLevel(event.ActiveEvent, ++event.CurrentCampaignProgress);
    user.UserStats.UpdateMixpanelPerson(true);
}

/// A match is won by outscoring the opponent; a puzzle without one, by finishing it.
bool IsNodeWon(const UserPuzzleState& state) {
    // A draw is a loss: 10 against 10 does not win the node.
    return state.HasOpponent() ? state.Score > state.OpponentScore : state.IsComplete;
}

bool IsMapFinished(const UserEventState& event) {
    // An event without map nodes has no current node either, and without the first test it would
    // count as finished from the start.
    return !event.Config->MapNodes.empty() && !event.CurrentNode();
}

bool HasSeenWholeLadder(const UserEventState& event) {
    const std::vector<TieredReward>& ladder = event.Config->PrizeLadder;
    // Reaching the last tier is not enough, as its prize must also have been seen: with 4 tiers,
    // SeenPrizeIndex has to be 3.
    return !ladder.empty() && event.EventPrizeProgress >= ladder.back().ProgressNeeded &&
           event.SeenPrizeIndex == Count(ladder) - 1;
}

}  // namespace

void UserState::OnCompleteCampaignLevel(const UserPuzzleState& state) {
    quenzel::UserEventState& event = *UserEventState;
    const MapNode* node = event.CurrentNode();
    if (!node || event.Config->type != EventStyle::Map) return;

    if (IsNodeWon(state)) {
        WinNode(*this, event, *node, state.HasOpponent());
    } else {
        event.NumLosses = SaturatingAdd(event.NumLosses, 1);
        UserStats.DidLoseEventLevel();
    }

    event.NodeHasBeenStarted = false;
    // After a win this is the next node's puzzle; after a loss progress has not moved, so the same
    // node starts again with a fresh state and a new timer.
    if (const Puzzle* next = event.CurrentNodePuzzle()) {
        StartNodeTimer(event, *next);
        event.CurrentEventLevel = std::make_shared<UserPuzzleState>(*next);
    }
}

std::vector<Reward> UserState::OnOpenCampaignTreasure() {
    quenzel::UserEventState& event = *UserEventState;
    const MapNode* node = event.CurrentNode();
    if (!node) return {};

    for (const Reward& reward : node->Rewards) AddReward(reward, true);
    Reporter().TrackChestOpenned(*this, event, node->Rewards);
    if (event.CurrentEventLevel) StartNodeTimer(event, *event.CurrentEventLevel->Puzzle);
    ++event.CurrentCampaignProgress;
    // The saved level is read back as the current node's, so it must not be the one before the treasure.
    if (const Puzzle* next = event.CurrentNodePuzzle())
        event.CurrentEventLevel = std::make_shared<UserPuzzleState>(*next);
    SaveState();
    // The node was looked up before progress moved on, so these are still the opened treasure's
    // rewards.
    return node->Rewards;
}

int UserState::GetProgressForEvent(const EventId& event) const {
    const bool isRunning = UserEventState->IsEventActive && UserEventState->ActiveEvent == event;
    // Tells an event that is not running, -1, from one that has just begun, 0.
    return isRunning ? UserEventState->CurrentCampaignProgress : -1;
}

bool UserState::TryStartEvent() {
    UserEventState->UpdateEvent();
    return false;
}

bool UserState::CheckEventExpiration() {
    if (!MayEnd(*UserEventState) || ZotTime::CurrentClientTime() < UserEventState->EventEndTime) return false;
    UserEventState->EndEvent(IsMapFinished(*UserEventState));
    return true;
}

bool UserState::CheckEventCompletion() {
    quenzel::UserEventState& event = *UserEventState;
    if (!MayEnd(event)) return false;
    // Expiry goes first, so an event whose time is up ends by whether its map is finished, even if
    // the whole ladder has been seen.
    if (CheckEventExpiration()) return true;

    if (!IsMapFinished(event) && !HasSeenWholeLadder(event)) return false;
    event.EndEvent(true);
    return true;
}

void UserState::UpdateBoardFish() {
    ActiveBoardFish.clear();
    for (const auto& fish : UserTanksState.GetTop5Fish()) ActiveBoardFish.push_back({fish->CurrentPower(true), fish});
}

void UserState::GetValueAndBindPortrait(Callback<std::string> callback) {
    portraitCallbacks.Add(callback);
    callback(SelectedPortrait);
}

void UserState::TogglePortrait() {
    const std::vector<PlayerPortrait>& portraits = DesignInformation::Instance->Portraits;
    const PlayerPortrait* current = FindBy(portraits, &PlayerPortrait::id, SelectedPortrait);
    // The last portrait wraps round to the first, and an id not in the list also leads to the
    // first.
    SelectedPortrait = (current && current != &portraits.back() ? current + 1 : &portraits.front())->id;
    SendPortraitCallbacks();
}

}  // namespace quenzel
