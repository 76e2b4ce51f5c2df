/*
 * Turns the event state into JSON and back under short keys: "E" holds the running event and "C"
 * the names of the finished ones. Loading looks the event up in the current design, rebuilds the
 * puzzle of its node from the saved numbers, and then catches up with the clock. A key must be the
 * same in `ReadActiveEvent` and `ActiveEventAsJson`.
 */
#include "base/json.h"
#include "base/log.h"
#include "state/design/design_information.h"
#include "state/events/user_event_state.h"
#include "state/helpers/saved_json.h"
#include "state/puzzles/user_puzzle_state.h"

namespace quenzel {

UserEventState::UserEventState(UserState& user, const Json& saved) : UserEventState(user) {
    if (HasMember(saved, "E")) ReadActiveEvent(Member(saved, "E"));
    for (const Json& name : AsArray(Member(saved, "C"))) {
        // Names that the design no longer has are skipped, and so are gone from the next save.
        if (const auto id = ParseEventId(AsText(name))) CompletedEvents.push_back(*id);
    }
    // An event listed as finished must not resume. This needs the whole list, so it follows the
    // loop; without a running event it changes nothing.
    if (HasCompletedEvent(ActiveEvent)) ClearActiveEvent();
    // Grants the stamina and opens the node timer that fell due while the game was closed.
    UpdateEvent();
}

Json UserEventState::AsJSONObject() const {
    Json saved = Json::object();
    if (IsEventActive) saved["E"] = ActiveEventAsJson();
    for (const EventId& id : CompletedEvents) saved["C"].push_back(NameOf(id));
    return saved;
}

void UserEventState::ReadActiveEvent(const Json& saved) {
    const auto number = [&saved](std::string_view key) { return AsInt(Member(saved, key)); };
    const auto flag = [&saved](std::string_view key) { return AsBool(Member(saved, key)); };

    const EventId id(AsText(Member(saved, "Id")));
    Config = DesignInformation::Instance->EventConfigForEvent(id);
    // `IsEventActive` is still false here, so the next save leaves out "E".
    if (!Config) return Log::Error("Unknown event in the saved game: {}", NameOf(id));

    IsEventActive = true;
    ActiveEvent = id;
    EventEndTime = AsTime(Member(saved, "ET"));
    CurrentCampaignProgress = std::max(0, number("CCP"));
    EventPrizeProgress = number("EPP");
    SeenPrizeIndex = number("SPI");
    RandomizedPuzzleOffset = number("RPO");
    NumLosses = number("NL");
    // `CurrentNodePuzzle` works from `Config`, `ActiveEvent`, the progress, the offset and the
    // losses, so those must be read first. Otherwise the saved level would be joined to the wrong
    // puzzle.
    if (const Puzzle* puzzle = CurrentNodePuzzle()) {
        CurrentEventLevel = HasMember(saved, "CCL") ? std::make_shared<UserPuzzleState>(*puzzle, Member(saved, "CCL"))
                                                    : std::make_shared<UserPuzzleState>(*puzzle);
    }
    IsEventIntroViewed = flag("IV");
    IsNodeTimerLocked = flag("TL");
    if (HasMember(saved, "TL")) nodeUnlockedTime = AsTime(Member(saved, "UT"));
    NodeHasBeenStarted = flag("NS");
    RematchState = ReadEnumNumber<quenzel::RematchState>(saved, "RS", "event").value_or(quenzel::RematchState::None);
    if (HasMember(saved, "EC")) {
        // Adds to the stock instead of setting it, so this must run only once, on a newly built
        // state.
        EventStamina.AddCurrency(std::max(0, number("EC")));
        NextStaminaTime = AsTime(Member(saved, "NST"));
    }
    LastNodePlayedDate = number("LNPD");
    EventReminderDate = number("ERD");
    NeedsEventScreenFTUE = flag("NESF");
}

Json UserEventState::ActiveEventAsJson() const {
    Json saved = {{"ET", EventEndTime}, {"Id", NameOf(ActiveEvent)}};
    if (IsStyle(EventStyle::Map) && CurrentEventLevel) saved["CCL"] = CurrentEventLevel->AsJSONObject();
    saved["CCP"] = CurrentCampaignProgress;
    saved["EPP"] = EventPrizeProgress;
    saved["SPI"] = SeenPrizeIndex;
    saved["TL"] = IsNodeTimerLocked;
    // Writes 0 while the timer is unlocked, even if the field still holds an old time.
    saved["UT"] = NodeUnlockedTime();
    saved["IV"] = IsEventIntroViewed;
    saved["NS"] = NodeHasBeenStarted;
    // Saved as a number, so reordering the values of `RematchState` would change the meaning of
    // existing saves.
    saved["RS"] = static_cast<int>(RematchState);
    if (IsStyle(EventStyle::Time)) {
        saved["EC"] = EventStamina.Currency();
        saved["NST"] = NextStaminaTime;
    }
    saved["RPO"] = RandomizedPuzzleOffset;
    saved["NL"] = NumLosses;
    saved["LNPD"] = LastNodePlayedDate;
    saved["ERD"] = EventReminderDate;
    saved["NESF"] = NeedsEventScreenFTUE;
    return saved;
}

}  // namespace quenzel
