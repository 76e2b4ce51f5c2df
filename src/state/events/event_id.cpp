/*
 * Checks event names against the loaded design, so `DesignInformation::Instance` must exist before
 * a name other than "NoEvent" is parsed.
 */
#include "state/events/event_id.h"

#include "state/design/design_information.h"

namespace quenzel {

std::optional<EventId> ParseEventId(std::string_view name) {
    const EventId id(name);
    // An empty name has to be refused by its text, because `id` has already become `NoEvent`.
    const bool known = name == NameOf(EventId::NoEvent) ||
                       (!name.empty() && DesignInformation::Instance->EventConfigForEvent(id) != nullptr);
    return known ? std::optional(id) : std::nullopt;
}

}  // namespace quenzel
