#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "state/offers/limited_time_offer.h"

namespace quenzel {

class LimitedTimeFormatter;
class MainMenu;

struct LimitedTimeButton {
    LimitedTimeOffer::Type offerId;
    Ref<SceneObject> button;
    Ref<LimitedTimeFormatter> timeText;
};

/// A button with a countdown for each limited-time offer that is running.
class OfferButtons : public Component {
public:
    /// Starts and ends the offers that are due, and refreshes the buttons.
    void UpdateOffers();
    void UpdateLimitedTimeButtons();
    void OnLimitedTimeButtonTapped(const SceneObject& button);
    void OnLimitedTimeButtonExpired() { UpdateOffers(); }

    Ref<MainMenu> menu;
    std::vector<LimitedTimeButton> limitedTimeButtons;
};

}  // namespace quenzel
