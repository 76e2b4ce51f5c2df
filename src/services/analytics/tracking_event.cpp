/*
 * Gathers an event's parameters, sends them through the platform's analytics and then checks the
 * design's hooks against the same properties. AddField fills the list, Track converts it once with
 * GetMixPanelValue, and FireHooks compares the result as text. The destructor reports an event
 * that never got as far as Track.
 */
#include "services/analytics/tracking_event.h"

#include "base/log.h"
#include "platform/platform.h"
#include "state/design/design_information.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

// Hooks compare against this text, so the capitals in "True" and "False" count. A value that is
// neither truth nor number must be a string, or std::get throws.
std::string TextOf(const PropertyValue& value) {
    if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "True" : "False";
    if (const double* number = std::get_if<double>(&value)) return fmt::to_string(*number);
    return std::get<std::string>(value);
}

/// A property that the event lacks does not stand in the hook's way.
bool Fires(const AdjustTrackingHook& hook, const Properties& properties) {
    return std::ranges::all_of(hook.paramValues, [&properties](const TrackingParamValues& wanted) {
        const auto found = std::ranges::find(properties, wanted.param, &Properties::value_type::first);
        return found == properties.end() || TextOf(found->second) == wanted.value;
    });
}

void FireHooks(std::string_view eventName, const Properties& properties) {
    DesignInformation* design = DesignInformation::Instance.Get();
    UserState* user = UserState::Instance.Get();
    // Without a loaded design or player, the hooks are passed over; the event itself has gone out
    // by then.
    if (!design || !user) return;
    const auto hooks = design->adjustEventDictionary.find(eventName);
    if (hooks == design->adjustEventDictionary.end()) return;

    bool usedUp = false;
    for (const AdjustTrackingHook& hook : hooks->second) {
        if (!hook.onlyOnce || !Fires(hook, properties)) continue;
        user->OnSentAdjustEvent(hook.adjustEvent);
        usedUp = true;
    }
    // Pruning waits until the loop has ended, so the list being walked is not altered under it,
    // and several hits need one pass.
    if (usedUp) design->PruneAdjustEvents(user->sentAdjustEvents);
}

}  // namespace

// The source is marked as tracked so that its destructor stays silent, and the duty to send passes
// to the new object.
TrackingEvent::TrackingEvent(TrackingEvent&& other) noexcept
    : EventType(other.EventType),
      parameters(std::move(other.parameters)),
      wasTracked(std::exchange(other.wasTracked, true)) {}

TrackingEvent::~TrackingEvent() {
    if (!wasTracked) Log::Error("Destroying event that wasn't sent (Did you forget to call .Track()?): {}", ToString());
}

TrackingEvent& TrackingEvent::AddField(OrvTrackingParam param, TrackingValue value) {
    // Returning here also means that an empty value cannot erase one stored earlier.
    if (std::holds_alternative<std::monostate>(value.value)) return *this;
    const auto earlier = std::ranges::find(parameters, param, [](const auto& entry) { return entry.first; });
    if (earlier == parameters.end()) {
        parameters.emplace_back(param, std::move(value));
    } else {
        earlier->second = std::move(value);
    }
    return *this;
}

void TrackingEvent::Track() {
    // This flag quiets the destructor but does not hold back a second send, so call Track once per
    // event.
    wasTracked = true;
    const std::string name = NameOf(EventType);
    const Properties properties = GetMixPanelValue();
    Platform::Get().analytics.Track(name, properties);
    FireHooks(name, properties);
}

Properties TrackingEvent::GetMixPanelValue() const {
    Properties properties;
    for (const auto& [param, stored] : parameters) {
        if (const auto* value = std::get_if<PropertyValue>(&stored.value))
            properties.emplace_back(NameOf(param), *value);
    }
    return properties;
}

std::string TrackingEvent::ToString() const {
    std::string text = "{EventType:" + NameOf(EventType);
    for (const auto& [param, stored] : parameters) {
        const auto* value = std::get_if<PropertyValue>(&stored.value);
        // std::get cannot throw here: AddField keeps monostate out of the list, so what is not a
        // PropertyValue is Unsent.
        text += fmt::format(" {}:{}", NameOf(param),
                            value ? TextOf(*value) : std::get<TrackingValue::Unsent>(stored.value).text);
    }
    return text + " }";
}

}  // namespace quenzel
