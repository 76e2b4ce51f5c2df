#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "state/events/event_id.h"

namespace quenzel {

class LimitedTimeFormatter;
class MenuScreen;
class UserEventState;

/// The main menu's way into one event. It shows only while that event runs.
class MainMenuEventButton : public Component {
public:
    void Init(const UserEventState& state, MenuScreen& menu);
    void SetupActive(const UserEventState& state);
    /// Shows the event as still to be unlocked.
    void SetupTease();
    /// Writes the price of skipping the wait.
    void UpdateUIElements();

    void OnEventTap();
    void OnTeaseTapped();
    void OnSkipCooldownTapped();
    /// The event or its wait is over.
    void OnTimerExpired(Text&);

    quenzel::EventId EventId;
    Ref<Button> button;
    Ref<SceneObject> ReadyGroup, CooldownGroup, PendingGroup, TimeLeftBanner;
    Ref<LimitedTimeFormatter> eventTimer, cooldownTimer;
    Ref<Text> CooldownPrice;
    int teaseViewUnlockLevel = 0;
    int skipCost = 0;

private:
    bool isTease = false;
    Ref<MenuScreen> parent;
};

/// Hidden at first.
MainMenuEventButton& BuildMainMenuEventButton(SceneObject& parent, EventId event);

}  // namespace quenzel
