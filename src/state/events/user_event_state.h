#pragma once

#include <memory>
#include <vector>

#include "base/json_fwd.h"
#include "state/events/event_id.h"
#include "state/player/user_currency.h"

namespace quenzel {

class UserPuzzleState;
class UserState;
struct EventConfig;
struct FishConfig;
struct MapNode;
struct Puzzle;

/// How far the prompt to try again has come, after a warning that an opponent is too strong.
QUENZEL_ENUM(RematchState, None, SeenTooPowerful, SeenTooltip, AcknowledgedRematch);

/// The player's progress in the one running timed event, and the events that are over. Times are game-clock seconds.
/// Whoever changes it saves.
class UserEventState {
public:
    /// Seconds after local midnight at which an event day begins.
    static constexpr int EVENT_NODE_REFRESH_ROTATION_OFFSET = 0;

    explicit UserEventState(UserState& user);
    /// A running event that the design no longer has is logged and dropped.
    UserEventState(UserState& user, const Json& saved);
    Json AsJSONObject() const;

    void StartEvent(const EventId& id);
    void EndEvent(bool didWin);
    /// Catches up with the clock: the node timer, and the stamina of a `Time` event.
    void UpdateEvent();
    bool HasCompletedEvent(const EventId& id) const;
    /// These are null without a running event, and once its map is finished.
    const MapNode* CurrentNode() const;
    const Puzzle* CurrentNodePuzzle() const;

    /// The event day of a local timestamp, or of now for 0.
    static int CurrentEventDate(std::int64_t localTimestamp = 0);
    void MarkEventReminded();

    /// Leaves it to the caller to lock the timer.
    void SetNodeTimerAmount(int seconds);
    std::int64_t NodeUnlockedTime() const { return IsNodeTimerLocked ? nodeUnlockedTime : 0; }
    std::int64_t NodeUnlockedTimeLeft() const;
    /// Pays in `Coin`, and saves.
    void BuyNodeTimerSkip(int skipCost);

    std::int64_t TimeUntilFullStamina() const;
    bool TrySpendStamina();
    void RefillStamina();
    void RefreshStaminaTime();

    /// How many steps of the prize ladder have been reached.
    int GetPrizeTierNumber() const;
    /// The fish of the last treasure that holds one, or null.
    const FishConfig* GetActiveEventFishGrandPrize() const;

    bool IsEventActive = false;
    EventId ActiveEvent;
    /// Null while no event runs.
    const EventConfig* Config = nullptr;
    std::int64_t EventEndTime = 0;
    /// The puzzle of the current map node.
    std::shared_ptr<UserPuzzleState> CurrentEventLevel;
    /// The index of the current map node.
    int CurrentCampaignProgress = 0;
    bool IsNodeTimerLocked = false;
    /// Whether the stamina for the current node has been paid.
    bool NodeHasBeenStarted = false;
    bool IsEventIntroViewed = false;
    /// The largest integer while the stamina is full.
    std::int64_t NextStaminaTime = 0;
    UserCurrency EventStamina;
    int EventPrizeProgress = 0;
    int SeenPrizeIndex = 0;
    int RandomizedPuzzleOffset = 0;
    int NumLosses = 0;
    int LastNodePlayedDate = 0;
    int EventReminderDate = 0;
    bool NeedsEventScreenFTUE = false;
    quenzel::RematchState RematchState = quenzel::RematchState::None;
    std::int64_t nodeUnlockedTime = 0;
    std::vector<EventId> CompletedEvents;

private:
    void ReadActiveEvent(const Json& saved);
    Json ActiveEventAsJson() const;
    void ClearActiveEvent();
    bool IsStyle(EventStyle style) const;

    UserState* user;
};

/// The price in `Coin` of skipping so many seconds of a node timer; at least 1.
int NodeTimerSkipCost(float costPerHour, std::int64_t secondsLeft);

}  // namespace quenzel
