#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "state/offers/limited_time_offer.h"

namespace quenzel {

/// One planned reminder.
struct Notif {
    /// "dailyCatch_3"
    std::string identifier() const { return NameOf(NotifType) + '_' + std::to_string(NotifIndex); }

    std::string Text;
    /// By the device's wall clock.
    std::chrono::local_seconds FireDate;
    quenzel::NotifType NotifType;
    /// Its number among those of its type.
    int NotifIndex = 0;
};

/// Plans the reminders afresh each time the game goes to the background, and withdraws them while it is in front.
class NotificationsManager : public Component {
public:
    static constexpr std::string_view CHANNEL_ID_DEFAULT = "quenzel_default_channel_id";

    /// This platform shows reminders without asking.
    static bool NeedsNotificationPermission() { return false; }
    static bool ShouldDoNotificationLogic() { return true; }
    /// One of the texts under the key and under "-Alt1", "-Alt2" and so on after it; empty if there are none.
    static std::string GetRandomTranslation(std::string_view token);
    /// What the player would be reminded of from now on, earliest first.
    static std::vector<Notif> GetNotifications();
    /// Logs the plan.
    static void DebugNotifications();

    void Start() override;
    void OnPause(bool paused) override;

    void RegisterForNotifications();
    void ClearNotifications();
    void SetNotifications();
    void ScheduleNotification(const Notif& notif);

    bool HasAskedForNotificationsPerms = false;
    /// Since they were last cleared.
    int scheduledNotifications = 0;
};

}  // namespace quenzel
