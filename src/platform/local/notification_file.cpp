/*
 * Keeps channels and planned notifications in memory and writes the whole plan out after each
 * change. Nothing here reads it back, so a new object starts with an empty plan.
 */
#include "platform/local/notification_file.h"

#include "base/bad_input.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"

namespace quenzel {

void NotificationFile::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the channel and moves it to the end, so the file lists it
    // once.
    std::erase_if(channels, [&](const auto& other) { return other.id == channel.id; });
    channels.push_back(channel);
    Write();
}

void NotificationFile::Schedule(const LocalNotification& notification, std::string_view channelId) {
    scheduled.push_back({notification, std::string(channelId)});
    Write();
}

void NotificationFile::CancelAll() {
    // Channels stay registered.
    scheduled.clear();
    Write();
}

void NotificationFile::Write() {
    Json plan = {{"channels", Json::array()}, {"scheduled", Json::array()}};
    // The names bind by position, so they must follow the order of the members of
    // `NotificationChannel`.
    for (const auto& [id, name, description, importance] : channels) {
        plan["channels"].push_back(
            {{"id", id}, {"name", name}, {"description", description}, {"importance", importance}});
    }
    for (const auto& [notification, channelId] : scheduled) {
        plan["scheduled"].push_back({{"channel", channelId},
                                     {"fireTime", WallClockText(notification.fireTime)},
                                     {"title", notification.title},
                                     {"text", notification.text},
                                     {"smallIcon", notification.smallIcon},
                                     {"largeIcon", notification.largeIcon}});
    }

    try {
        WriteFile(path, WriteJson(plan) + '\n');
        failing = false;
    } catch (const BadInput& error) {
        // Warns at the first failure in a row. The entries stay in memory, so the next write that
        // succeeds includes them.
        if (!std::exchange(failing, true)) Log::Warning("Reminders are being dropped: {}", error.what());
    }
}

}  // namespace quenzel
