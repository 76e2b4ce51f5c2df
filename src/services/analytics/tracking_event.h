#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/reporting.h"
#include "services/analytics/tracking_names.h"

namespace quenzel {

/// The value of a parameter. Texts, numbers and truth values are sent; an enumeration's value only shows in the text
/// form of its event.
struct TrackingValue {
    struct Unsent {
        std::string text;
    };

    /// No value at all.
    TrackingValue(std::nullopt_t) {}
    TrackingValue(std::string text) : value(std::move(text)) {}
    TrackingValue(std::string_view text) : value(std::string(text)) {}
    TrackingValue(const char* text) : value(std::string(text)) {}
    TrackingValue(int number) : value(static_cast<double>(number)) {}
    TrackingValue(double number) : value(number) {}
    TrackingValue(bool truth) : value(truth) {}
    template <NamedEnum E>
    TrackingValue(E enumerator) : value(Unsent{NameOf(enumerator)}) {}

    std::variant<std::monostate, PropertyValue, Unsent> value;
};

/// One analytics report under construction. Every one that is built must be sent: destroying it unsent logs an error.
class [[nodiscard]] TrackingEvent {
public:
    explicit TrackingEvent(OrvTrackingEventType type) : EventType(type) {}
    TrackingEvent(TrackingEvent&& other) noexcept;
    ~TrackingEvent();

    /// A parameter that is there already keeps its place and takes the new value. No value changes nothing.
    TrackingEvent& AddField(OrvTrackingParam param, TrackingValue value);
    /// Sends it, and fires the design's attribution hooks for it.
    void Track();

    Properties GetMixPanelValue() const;
    std::string ToString() const;

    const OrvTrackingEventType EventType;

private:
    std::vector<std::pair<OrvTrackingParam, TrackingValue>> parameters;
    bool wasTracked = false;
};

}  // namespace quenzel
