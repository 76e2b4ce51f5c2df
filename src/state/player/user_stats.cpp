/*
 * Keeps the player's lifetime counters and event records and turns them into JSON and back. Saving
 * and loading both walk the counters through ForEachCounter, so a key and its field are paired in
 * one place. Events are stored by name and parsed again on loading. The methods that record play
 * change the fields, mostly through Raise, and set the dirty mark, which loading leaves alone.
 */
#include "state/player/user_stats.h"

#include "base/bad_input.h"
#include "base/json.h"
#include "base/log.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/saved_json.h"
#include "state/helpers/zot_time.h"
#include "state/player/user_state.h"
#include "state/rules_reporter.h"

namespace quenzel {
namespace {

// 18 plain counters, 5 tracked currencies and 4 event records make 27. A new key should be counted
// here too.
constexpr int SavedKeys = 27;

// The keys for amounts spent. The constructor makes an entry for each kind listed here, and
// DidSpendCurrency ignores the others, so adding a row is enough to track another currency.
constexpr std::pair<CurrencyType, const char*> CurrenciesToTrack[] = {
    {CurrencyType::Shell, "TSS"},       {CurrencyType::Buck, "TBS"},           {CurrencyType::BasicHint, "TBHS"},
    {CurrencyType::RocketHint, "TRHS"}, {CurrencyType::BullseyeHint, "TBEHS"},
};

/// Calls `visit` with each counter's key and field, in the order saved.
template <class Stats, class Visit>
void ForEachCounter(Stats& stats, Visit visit) {
    // The fields are passed by reference: loading writes through them, while saving sees them as
    // const. Their type, int or 64-bit time, picks the matching ReadCounter.
    visit("FL", stats.FirstLogin);
    visit("LL", stats.LastLogin);
    visit("USC", stats.TotalIAPSpendCents);
    visit("HU", stats.TotalBasicHintsUsed);
    visit("RHU", stats.TotalRocketHintsUsed);
    visit("BEHU", stats.TotalBullseyeHintsUsed);
    // at() is used because saving works on a const map. It throws for a missing kind, so the
    // entries made by the constructor must stay.
    for (const auto& [kind, key] : CurrenciesToTrack) visit(key, stats.CurrencySpent.at(kind));
    visit("DB", stats.NumberOfDailyBoxesOpened);
    visit("NB", stats.NumberOfNodeBoxesOpened);
    visit("DPS", stats.DailyPuzzlesStarted);
    visit("DPC", stats.DailyPuzzlesCompleted);
    visit("FDP", stats.FirstDailyPuzzleDate);
    visit("PCPA", stats.PuzzlesCompletedPostAds);
    visit("TWS", stats.TargetWordsSubmitted);
    visit("BWS", stats.BonusWordsSubmitted);
    visit("SWS", stats.SeenWordsSubmitted);
    visit("NDHR", stats.NumberOfDailyHintRefreshes);
    visit("NDHG", stats.NumberOfDailyHintsGiven);
    visit("ELL", stats.EventLevelsLost);
}

Json MakeEventsContainer(const std::set<EventId>& events) {
    Json saved = Json::array();
    for (const EventId& event : events) saved.push_back(NameOf(event));
    return saved;
}

// Each level becomes an object, such as {"key": name, "value": 3}, which LoadEvents reads back by
// those two keys.
Json MakeEventsContainer(const std::map<EventId, int>& levels) {
    Json saved = Json::array();
    for (const auto& [event, level] : levels) saved.push_back({{"key", NameOf(event)}, {"value", level}});
    return saved;
}

/// Stops, and gives false, at a name that is no event.
void ReadCounter(const Json& saved, int& counter) {
    counter = AsInt(saved);
}

void ReadCounter(const Json& saved, std::int64_t& time) {
    time = AsTime(saved);
}

// Names ahead of the unknown one have been inserted by then and stay in the set.
bool ReadEvents(const Json& saved, std::set<EventId>& events) {
    for (const std::string& name : ReadTexts(saved)) {
        const auto event = ParseEventId(name);
        if (!event) return false;
        events.insert(*event);
    }
    return true;
}

}  // namespace

UserStats::UserStats(std::string_view savedText) {
    // Done before any return, so that even a fresh record has the entries that ForEachCounter
    // looks up.
    for (const auto& [kind, key] : CurrenciesToTrack) CurrencySpent[kind] = 0;
    if (savedText.empty()) return;
    try {
        LoadFromJSON(ParseJson(savedText, "The record of statistics"));
    } catch (const BadInput& error) {
        // Text that cannot be parsed is logged and otherwise dropped; the counters keep their
        // starting zeros.
        Log::Warning("{}", error.what());
    }
}

void UserStats::LoadFromJSON(const Json& saved) {
    if (!saved.is_object()) return;
    ForEachCounter(*this, [&](const char* key, auto& counter) { ReadCounter(Member(saved, key), counter); });
    LoadEvents(saved);
}

void UserStats::LoadEvents(const Json& saved) {
    // Records from before events were counted take them from the game itself.
    if (const auto& user = UserState::Instance; !HasMember(saved, "SE") && user && user->UserEventState) {
        const UserEventState& events = *user->UserEventState;
        if (events.IsEventActive) StartedEvents.insert(events.ActiveEvent);
        // A completed event must have been started, so it counts as started as well.
        StartedEvents.insert(events.CompletedEvents.begin(), events.CompletedEvents.end());
    }

    // The lists are read in this order, and the first unknown name ends the loading. If it stands
    // in "EE", the started events are kept, but "WE" and the levels are not read.
    if (!ReadEvents(Member(saved, "SE"), StartedEvents) || !ReadEvents(Member(saved, "EE"), ExpiredEvents) ||
        !ReadEvents(Member(saved, "WE"), WonEvents)) {
        return;
    }
    for (const Json& entry : AsArray(Member(saved, "ELR"))) {
        const auto event = ParseEventId(AsText(Member(entry, "key")));
        // The levels read before an unknown event stay.
        if (!event) return;
        EventLevelReached[*event] = AsInt(Member(entry, "value"));
    }
}

Json UserStats::AsJSONObject() const {
    Json saved = ObjectWithRoom(SavedKeys);
    ForEachCounter(*this, [&](const char* key, const auto& counter) { saved[key] = counter; });
    saved["SE"] = MakeEventsContainer(StartedEvents);
    saved["EE"] = MakeEventsContainer(ExpiredEvents);
    saved["WE"] = MakeEventsContainer(WonEvents);
    saved["ELR"] = MakeEventsContainer(EventLevelReached);
    return saved;
}

void UserStats::DidLogin() {
    LastLogin = ZotTime::CurrentClientTime();
    // Zero means that there was no login yet. The first one copies LastLogin instead of reading
    // the clock again, so both hold the same second.
    if (FirstLogin == 0) FirstLogin = LastLogin;
    MarkDirty();
}

void UserStats::CatchUpWithClock() {
    LastLogin = std::min(LastLogin, ZotTime::CurrentClientTime());
    // The starter puzzle's day is today's unless the player has gone on to others since, which leaves it behind.
    const int today = DailyPuzzleManager::CurrentPuzzleDate();
    // The earlier day wins, so a date in the past is untouched. With today at 100 and a saved date
    // of 105, the result is 100 after one started puzzle and 99 after three.
    FirstDailyPuzzleDate = std::min(FirstDailyPuzzleDate, DailyPuzzlesStarted > 1 ? today - 1 : today);
    MarkDirty();
}

void UserStats::DidUseHint(HintType type) {
    switch (type) {
        case HintType::BasicHint: Raise(TotalBasicHintsUsed); break;
        case HintType::RocketHint: Raise(TotalRocketHintsUsed); break;
        case HintType::BullseyeHint: Raise(TotalBullseyeHintsUsed); break;
    }
    MarkDirty();
}

void UserStats::DidSpendCurrency(CurrencyType kind, int amount) {
    // The check comes first because indexing the map would add an entry for an untracked kind,
    // such as Coin.
    if (CurrencySpent.contains(kind)) Raise(CurrencySpent[kind], amount);
    MarkDirty();
}

void UserStats::DidIap(std::string_view productId) {
    Raise(TotalIAPSpendCents, GetPriceInCents(productId));
}

void UserStats::SetFirstDailyPuzzleDate(int day) {
    FirstDailyPuzzleDate = day;
    MarkDirty();
}

void UserStats::SetEventLevel(const EventId& event, int nodeIndex) {
    const EventConfig* config = DesignInformation::Instance->EventConfigForEvent(event);
    // Levels are stored counting from 1: index 0 is kept as 1. An event without a configuration
    // keeps what it had.
    if (config) EventLevelReached[event] = config->LevelIndexForNodeIndex(nodeIndex) + 1;
    MarkDirty();
}

void UserStats::Raise(int& counter, int amount) {
    // The sum stops at the limit of int instead of overflowing, so a huge count cannot turn
    // negative.
    counter = SaturatingAdd(counter, amount);
    MarkDirty();
}

}  // namespace quenzel
