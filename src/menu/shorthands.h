/*
 * Gives the menu's source files short names for the shared state, interface and analytics objects.
 * The tracking helpers fill in the main menu as the window, so that callers pass just the button
 * or popup.
 */
#pragma once

#include "services/analytics/orv_analytics_manager.h"
#include "state/player/user_state.h"
#include "state/ux_state.h"
#include "ui/root/ui_manager.h"

namespace quenzel {

// What nearly every operation of the menu talks to. For this folder's source files only.

inline UserState& User() {
    // Instance must be set before the first call. Tanks depends on it too, as it goes through
    // here.
    return *UserState::Instance;
}
inline UserTanksState& Tanks() {
    return User().UserTanksState;
}
inline UXState& UX() {
    return *UXState::Instance;
}
inline UIManager& UI() {
    return *UIManager::Instance;
}
inline OrvAnalyticsManager& Analytics() {
    return *OrvAnalyticsManager::Instance;
}

inline void TrackMenuTap(OrvButtonId button) {
    Analytics().TrackButtonTapped(WindowType::MainMenuScene, button);
}
inline void TrackMenuPopup(OrvPopupId popup) {
    Analytics().TrackPopupViewed(WindowType::MainMenuScene, popup);
}
inline void ShowMenuMessage(std::string title, std::string message) {
    UI().ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, std::move(title), std::move(message));
}

}  // namespace quenzel
