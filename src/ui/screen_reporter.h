#pragma once

#include "state/screens.h"

namespace quenzel {

struct Puzzle;

/// What windows and overlays tell analytics, which connects itself to `UIManager::reporter` when it wakes.
class ScreenReporter {
public:
    virtual ~ScreenReporter() = default;

    virtual void TrackWindowViewed(WindowType, const Puzzle*) {}
    virtual void TrackPopupViewed(WindowType, OverlayType) {}
    virtual void TrackOverlaySuppressed(WindowType, OverlayType /*showing*/, OverlayType /*suppressed*/) {}
    virtual void TrackSurveyAccept() {}
    virtual void TrackSurveyDecline() {}
};

}  // namespace quenzel
