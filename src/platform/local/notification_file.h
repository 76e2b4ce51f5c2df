#pragma once

#include <filesystem>
#include <vector>

#include "platform/local_notifications.h"

namespace quenzel {

/// Stands in for the device's notifications by keeping the plan in a JSON file.
class NotificationFile : public LocalNotifications {
public:
    explicit NotificationFile(std::filesystem::path path) : path(std::move(path)) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, std::string_view channelId) override;
    void CancelAll() override;

private:
    struct Scheduled {
        LocalNotification notification;
        std::string channelId;
    };

    void Write();

    std::filesystem::path path;
    std::vector<NotificationChannel> channels;
    std::vector<Scheduled> scheduled;
    bool failing = false;
};

}  // namespace quenzel
