/*
 * Runs the life of a timed event: `StartEvent` sets up its progress, `UpdateEvent` catches up with
 * the clock, and `EndEvent` records the result, clears the event and lets the user state try to
 * start another. `Config` points into the design and decides which style applies: map events have
 * node puzzles, `Time` events regain stamina. Stamina is not ticked; `NextStaminaTime` holds the
 * moment of the next point, and `RefreshStaminaTime` moves it on after a change.
 */
#include "state/events/user_event_state.h"

#include "base/log.h"
#include "state/design/design_information.h"
#include "state/events/puzzle_map.h"
#include "state/helpers/lists.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/puzzles/puzzle_manager.h"
#include "state/rules_reporter.h"

namespace quenzel {
namespace {

/// The random puzzle offset is drawn from below these.
constexpr int MapOffsetLimit = 10'000;
constexpr int TimeOffsetLimit = 100;

}  // namespace

UserEventState::UserEventState(UserState& user)
    : EventEndTime(ZotTime::CurrentClientTime()), EventStamina(user, CurrencyType::EventStamina), user(&user) {}

// Both early returns come before any change, so a repeated or unknown id leaves the state as it
// was.
void UserEventState::StartEvent(const EventId& id) {
    if (IsEventActive && ActiveEvent == id) return Log::Warning("Starting event but already started");
    const EventConfig* config = DesignInformation::Instance->EventConfigForEvent(id);
    if (!config) return Log::Error("Unknown event: {}", NameOf(id));

    IsEventActive = true;
    ActiveEvent = id;
    // Must be set before the first `IsStyle` call below, which is false for every style while
    // `Config` is null.
    Config = config;
    RandomizedPuzzleOffset = RandomInt(0, IsStyle(EventStyle::Map) ? MapOffsetLimit : TimeOffsetLimit);
    CurrentCampaignProgress = 0;
    IsEventIntroViewed = false;
    EventPrizeProgress = 0;
    SeenPrizeIndex = -1;
    EventEndTime = ZotTime::SecondsFromNow(Config->EventDuration);
    RematchState = RematchState::None;
    // Counts as played the day before, so that the first node is not taken as played today.
    LastNodePlayedDate = CurrentEventDate() - 1;
    MarkEventReminded();
    NeedsEventScreenFTUE = true;

    // Needs `IsEventActive` and `Config`, without which the refill does nothing.
    if (IsStyle(EventStyle::Time)) RefillStamina();
    // The choice depends on the event, the progress and the random offset, so all of them are set
    // by now.
    const Puzzle* puzzle = CurrentNodePuzzle();
    CurrentEventLevel = puzzle ? std::make_shared<UserPuzzleState>(*puzzle) : nullptr;

    Reporter().TrackEventStarted(*this);
    user->UserStats.StartedEvents.insert(id);
    user->UserStats.SetEventLevel(id, 0);
    user->UserStats.UpdateMixpanelPerson(true);
}

// The statistics and the report come first because `ClearActiveEvent` wipes the id and config that
// they draw on. The next event can be tried only after that, or its fresh state would be cleared.
void UserEventState::EndEvent(bool didWin) {
    if (didWin) {
        user->UserStats.WonEvents.insert(ActiveEvent);
        Reporter().TrackEventWon(*this);
    } else {
        user->UserStats.ExpiredEvents.insert(ActiveEvent);
        Reporter().TrackEventEnded(*user, nullptr);
    }
    if (IsEventActive) CompletedEvents.push_back(ActiveEvent);
    ClearActiveEvent();
    user->TryStartEvent();
    user->UserStats.UpdateMixpanelPerson(true);
}

// `EventEndTime` is not looked at here; an event ends through `EndEvent`.
void UserEventState::UpdateEvent() {
    if (!IsEventActive) return;
    const std::int64_t now = ZotTime::CurrentClientTime();
    if (IsNodeTimerLocked && now >= nodeUnlockedTime) {
        IsNodeTimerLocked = false;
        nodeUnlockedTime = 0;
    }
    // Pays out each point that fell due while nobody was looking. With a cap of 5, 2 points, a
    // cooldown of 600 and the next point due at 1000, a call at 1700 adds two points and leaves
    // the next due at 2200. The point is added before the refresh, so that the refresh notices a
    // full stock.
    while (IsStyle(EventStyle::Time) && EventStamina.Currency() < Config->StaminaCap && now >= NextStaminaTime) {
        EventStamina.AddCurrency(1);
        RefreshStaminaTime();
    }
}

bool UserEventState::HasCompletedEvent(const EventId& id) const {
    return IsIn(CompletedEvents, id);
}

const MapNode* UserEventState::CurrentNode() const {
    // Progress equal to the number of nodes means a finished map: with ten nodes, 9 is the last
    // valid index and 10 gives null.
    const bool exists = Config && IsIndexOf(Config->MapNodes, CurrentCampaignProgress);
    return exists ? &Config->MapNodes[CurrentCampaignProgress] : nullptr;
}

int UserEventState::CurrentEventDate(std::int64_t localTimestamp) {
    return ZotTime::Rotation{.offset = EVENT_NODE_REFRESH_ROTATION_OFFSET}.NumberAt(localTimestamp);
}

void UserEventState::MarkEventReminded() {
    // Stores tomorrow's event day, not today's.
    EventReminderDate = CurrentEventDate() + 1;
}

void UserEventState::SetNodeTimerAmount(int seconds) {
    nodeUnlockedTime = ZotTime::SecondsFromNow(seconds);
}

std::int64_t UserEventState::NodeUnlockedTimeLeft() const {
    return IsNodeTimerLocked ? std::max<std::int64_t>(0, nodeUnlockedTime - ZotTime::CurrentClientTime()) : 0;
}

void UserEventState::BuyNodeTimerSkip(int skipCost) {
    // `nodeUnlockedTime` may keep its old value, since `NodeUnlockedTime` and
    // `NodeUnlockedTimeLeft` return 0 while unlocked. The unlocking and the payment both precede
    // `SaveState`, so they are saved together.
    IsNodeTimerLocked = false;
    user->AddCurrency(-skipCost, CurrencyType::Coin);
    Reporter().TrackEventTimerPaidThrough(*user, *this, skipCost);
    user->SaveState();
    user->UserStats.UpdateMixpanelPerson(false);
}

std::int64_t UserEventState::TimeUntilFullStamina() const {
    if (!Config || EventStamina.Currency() >= Config->StaminaCap) return 0;
    // One point less than is missing, because `NextStaminaTime` already covers the wait for the
    // next one. With a cap of 5, 2 points, a cooldown of 600 and 100 seconds to the next point,
    // the wait is 100 + 2 * 600 = 1300 seconds.
    const double pointsAfterNext = Config->StaminaCap - 1.0 - EventStamina.Currency();
    return NextStaminaTime + static_cast<std::int64_t>(Config->StaminaCooldown * pointsAfterNext) -
           ZotTime::CurrentClientTime();
}

bool UserEventState::TrySpendStamina() {
    if (!IsEventActive || EventStamina.Currency() <= 0) return false;
    // Spending starts the clock only from a full stock. Below the cap a point is already on its
    // way, and refreshing would push it back by a whole cooldown.
    const bool wasFull = EventStamina.Currency() == Config->StaminaCap;
    EventStamina.AddCurrency(-1);
    if (wasFull) RefreshStaminaTime();
    return true;
}

void UserEventState::RefillStamina() {
    if (!IsEventActive) return;
    // The difference is negative when the stock is above the cap, so this brings it to the cap
    // from either side.
    EventStamina.AddCurrency(SaturatingSubtract(Config->StaminaCap, EventStamina.Currency()));
    RefreshStaminaTime();
}

void UserEventState::RefreshStaminaTime() {
    if (!Config) return;
    if (EventStamina.Currency() >= Config->StaminaCap) {
        NextStaminaTime = UserState::Never;
        return;
    }
    // Counts from the previous due time rather than from now, so that time already waited is not
    // lost. `Never` means the stock was full with no clock running; adding a cooldown to it would
    // overflow.
    const std::int64_t from = NextStaminaTime == UserState::Never ? ZotTime::CurrentClientTime() : NextStaminaTime;
    NextStaminaTime = from + Config->StaminaCooldown;
}

int UserEventState::GetPrizeTierNumber() const {
    if (!IsEventActive) return 0;
    int reached = 0;
    for (const TieredReward& step : Config->PrizeLadder) {
        // Stopping at the first step out of reach relies on a ladder in ascending order. With
        // steps at 10, 25 and 50, a progress of 30 gives 2.
        if (step.ProgressNeeded > EventPrizeProgress) break;
        ++reached;
    }
    return reached;
}

const FishConfig* UserEventState::GetActiveEventFishGrandPrize() const {
    // Also guards the uses of `Config` below, since `IsStyle` is false when it is null.
    if (!IsStyle(EventStyle::Map)) return nullptr;
    for (auto node = Config->MapNodes.rbegin(); node != Config->MapNodes.rend(); ++node) {
        if (!node->IsTreasure) continue;
        const auto fish = std::ranges::find(node->Rewards, Reward::Type::Fish, &Reward::type);
        if (fish != node->Rewards.end()) return DesignInformation::Instance->FishConfigForId(fish->id);
    }
    return nullptr;
}

const Puzzle* UserEventState::CurrentNodePuzzle() const {
    // A `Time` event has no map, so it gets no node puzzle.
    const PuzzleMap* map = IsStyle(EventStyle::Map) ? PuzzleManager::GetMapWithEventId(ActiveEvent) : nullptr;
    return map ? map->GetRandomPuzzleForNode(CurrentCampaignProgress, RandomizedPuzzleOffset, NumLosses) : nullptr;
}

void UserEventState::ClearActiveEvent() {
    IsEventActive = false;
    ActiveEvent = EventId::NoEvent;
    Config = nullptr;
    // Otherwise the main menu would go on resuming a match that can no longer count, or call for its rematch.
    NodeHasBeenStarted = IsNodeTimerLocked = false;
    CurrentEventLevel = nullptr;
    RematchState = RematchState::None;
}

bool UserEventState::IsStyle(EventStyle style) const {
    return Config && Config->type == style;
}

// Rounds up: at 60 per hour, 90 seconds cost 1.5 and so 2. No time left still costs 1.
int NodeTimerSkipCost(float costPerHour, std::int64_t secondsLeft) {
    constexpr float SecondsPerHour = 3600;
    return std::max(1, Saturate(std::ceil(costPerHour / SecondsPerHour * static_cast<float>(secondsLeft))));
}

}  // namespace quenzel
