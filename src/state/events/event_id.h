#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "base/enum.h"

namespace quenzel {

/// A campaign map of puzzle nodes, or plays limited by a stamina of the event's own.
QUENZEL_ENUM(EventStyle, Map, Time);

/// Names a timed event. Which events there are is up to the design, so this is no enumeration, though it is used like
/// one.
class EventId {
public:
    static const EventId NoEvent;

    EventId() = default;
    /// An empty name gives `NoEvent`.
    explicit EventId(std::string_view eventName) {
        if (!eventName.empty()) name = eventName;
    }

    auto operator<=>(const EventId&) const = default;

    friend const std::string& NameOf(const EventId& id) { return id.name; }

private:
    std::string name = "NoEvent";
};

inline const EventId EventId::NoEvent;

/// `NoEvent` or an event of the design; nothing for any other name.
std::optional<EventId> ParseEventId(std::string_view name);

}  // namespace quenzel
