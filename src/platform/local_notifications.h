#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quenzel {

struct NotificationChannel {
    static constexpr int DefaultImportance = 3;

    std::string id;
    std::string name;
    std::string description;
    int importance = DefaultImportance;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// By the device's wall clock.
    std::chrono::local_seconds fireTime;
};

/// "2025-03-03 20:00:00"
std::string WallClockText(std::chrono::local_seconds time);

/// Has the device show messages while the game is not in front.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification, std::string_view channelId) = 0;
    /// Both those on display and those still to come.
    virtual void CancelAll() = 0;
};

}  // namespace quenzel
