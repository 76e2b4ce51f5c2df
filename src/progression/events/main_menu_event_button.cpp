/*
 * Drives the main menu's event button, which can be hidden, ready, cooling down or a tease. `Init`
 * checks that the button's own event is running and `SetupActive` then picks the groups to show,
 * while `UpdateUIElements` writes the price of the wait separately. When a countdown ends or the
 * skip overlay is done, the menu is asked to refresh its event UI.
 */
#include "progression/events/main_menu_event_button.h"

#include "engine/resources/localisation.h"
#include "progression/events/running_event.h"
#include "services/analytics/orv_analytics_manager.h"
#include "ui/menu_screen.h"
#include "ui/root/ui_manager.h"
#include "ui/widgets/limited_time_formatter.h"

namespace quenzel {
namespace {

// Reads `Config` without a check, so the caller has to know that it is set. An event of another
// style is never out of stamina here.
bool IsOutOfEventStamina(const UserEventState& state) {
    return state.Config->type == EventStyle::Time && state.EventStamina.Currency() == 0;
}

}  // namespace

void MainMenuEventButton::Init(const UserEventState& state, MenuScreen& menu) {
    // Stored before the visibility is decided, because taps and expiring timers go through the
    // menu.
    parent = menu;
    const bool isRunning = state.IsEventActive && state.ActiveEvent == EventId;
    Object().SetActive(isRunning);
    if (isRunning) SetupActive(state);
}

void MainMenuEventButton::SetupActive(const UserEventState& state) {
    isTease = false;
    PendingGroup->SetActive(false);
    TimeLeftBanner->SetActive(true);
    eventTimer->EndTime = state.EventEndTime;

    const bool isMap = state.Config->type == EventStyle::Map;
    // A map event waits for its node timer and a `Time` event for stamina. An event of any other
    // style is always ready.
    const bool coolsDown = isMap ? state.NodeUnlockedTimeLeft() > 0 : IsOutOfEventStamina(state);
    if (coolsDown) cooldownTimer->EndTime = isMap ? state.NodeUnlockedTime() : state.NextStaminaTime;
    CooldownGroup->SetActive(coolsDown);
    ReadyGroup->SetActive(!coolsDown);
    button->SetInteractable(true);
}

void MainMenuEventButton::SetupTease() {
    isTease = true;
    ReadyGroup->SetActive(false);
    TimeLeftBanner->SetActive(false);
    PendingGroup->SetActive(true);
}

void MainMenuEventButton::UpdateUIElements() {
    const UserEventState& state = PlayerEvent();
    if (!state.Config) return;
    if (state.Config->type == EventStyle::Map && state.IsNodeTimerLocked) {
        skipCost = CurrentSkipCost();
    } else if (IsOutOfEventStamina(state)) {
        // The price of a full refill: a cap of 5 at 20 per unit costs 100. Multiplying as doubles
        // keeps large values from overflowing an int before `Saturate` sees them.
        skipCost = Saturate(static_cast<double>(state.Config->StaminaCap) * state.Config->StaminaCostPerUnit);
    } else {
        // With no wait to skip, the last price is left as it was.
        return;
    }
    CooldownPrice->text = std::to_string(skipCost);
}

void MainMenuEventButton::OnEventTap() {
    isTease ? OnTeaseTapped() : parent->OnPlayCampaign();
}

void MainMenuEventButton::OnTeaseTapped() {
    UIManager::Instance->ShowGenericOverlay(OverlayType::GernericSingleButtonOverlay, Tr("EventTeaseTitle"),
                                            Tr("EventTease", teaseViewUnlockLevel));
}

void MainMenuEventButton::OnSkipCooldownTapped() {
    const EventConfig* config = PlayerEvent().Config;
    // The overlay sells the wait of a map node, so the other styles stop here.
    if (!config || config->type != EventStyle::Map) return;
    OrvAnalyticsManager::Instance->TrackButtonTapped(WindowType::MainMenuScene,
                                                     OrvButtonId::MenuEventSkipCooldownButton);
    // The callback looks the menu up afresh and captures nothing, so it does not depend on this
    // button still existing or on the menu still being active.
    UIManager::Instance->ShowOverlay(OverlayType::VadavududoEventTimerOverrideOverlay, [] {
        if (MenuScreen* menu = UIManager::Instance->ActiveMenu()) menu->UpdateEventUI();
    });
}

// Serves both countdowns.
void MainMenuEventButton::OnTimerExpired(Text&) {
    // An event that is still being introduced would show its slide again.
    if (parent && PlayerEvent().IsEventIntroViewed) parent->UpdateEventUI();
}

}  // namespace quenzel
