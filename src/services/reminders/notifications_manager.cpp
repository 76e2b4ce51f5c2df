/*
 * Plans local reminders and hands them to the platform. Going to the background clears the old
 * schedule and builds a new Plan from the player's state; starting or returning only clears it.
 * The Plan methods compute delays, which Add turns into dates counted from one shared moment, and
 * GetNotifications sorts the result.
 */
#include "services/reminders/notifications_manager.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/resources/localisation.h"
#include "engine/resources/settings.h"
#include "platform/platform.h"
#include "state/design/design_information.h"
#include "state/helpers/zot_time.h"
#include "state/offers/limited_time_offer_manager.h"
#include "state/player/user_state.h"

namespace quenzel {
namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr std::string_view AskedKey = "AskedForNotifs";
constexpr int DailyBoxReminders = 14;
constexpr days ShortLapse{2};
constexpr days LongLapse{6};
constexpr int LongLapseReminders = 10;

seconds SecondsUntil(std::int64_t gameTime) {
    return seconds(gameTime) - seconds(ZotTime::CurrentClientTime());
}

class Plan {
public:
    void AddDailyBoxes(const UserState& user) {
        const DailyBoxState box = user.GetDailyBoxState();
        if (box == DailyBoxState::Locked) return;
        const seconds period(UserState::SECONDS_PER_PRIZE_BOX);
        seconds first(user.SecondsUntilNextDailyBox() + UserState::PRIZE_BOX_NOTIFICATION_OFFSET);
        // Moves the whole series one period on: the 14 reminders fall 1 to 14 periods after the
        // base time, not 0 to 13.
        if (box == DailyBoxState::Collected) first += period;
        for (int day = 0; day < DailyBoxReminders; ++day) {
            Add(NotifType::dailyCatch, first + day * period, "DailyCatchNotif", day);
        }
    }

    void AddLapses() {
        Add(NotifType::twoDayLapser, ShortLapse, "TwoDayLapseNotif");
        for (int lapse = 0; lapse < LongLapseReminders; ++lapse) {
            // Falls on days 6, 12 and so on up to 60. The count starts anew whenever the game is
            // paused, so these reach only a player who stays away.
            Add(NotifType::sixDayLapser, (lapse + 1) * LongLapse, "SixDayLapseNotif", lapse);
        }
    }

    void AddOffers(const UserState& user) {
        for (const LimitedTimeOfferProgress& running : user.LimitedTimeOfferManager->GetAllActiveOffers()) {
            const LimitedTimePush& push = running.offer->lastChancePush;
            if (!push.IsDefined()) continue;
            // An offer that ends in 10 hours with an offset of 7200 seconds gives a reminder in 8
            // hours; one that ends in 1 hour gives a negative delay and no reminder.
            Add(push.notifType, SecondsUntil(running.expiration) - seconds(push.scheduleOffset), push.messageToken);
        }
    }

    void AddEnergyRefill(UserState& user) {
        if (user.GetCurrency(CurrencyType::Stamina) != 0) return;
        const DesignInformation& design = *DesignInformation::Instance;
        // NextStaminaTime brings the first point, so one interval fewer remains. With a maximum of
        // 5, an interval of 1800 seconds and the next point in 600, the reminder comes after 600 +
        // 4 * 1800 = 7800 seconds.
        const seconds afterFirstPoint = seconds(design.StaminaInterval) * (design.MaxStamina - 1);
        Add(NotifType::energyRefill, SecondsUntil(user.NextStaminaTime) + afterFirstPoint, "EnergyRefillNotif");
    }

    std::vector<Notif> notifs;

private:
    /// Leaves out a reminder whose time has passed.
    void Add(NotifType type, seconds delay, std::string_view token, int index = 0) {
        if (delay < seconds(1)) return;
        notifs.push_back({NotificationsManager::GetRandomTranslation(token), now + delay, type, index});
    }

    std::chrono::local_seconds now = std::chrono::floor<seconds>(ZotTime::Now());
};

}  // namespace

std::string NotificationsManager::GetRandomTranslation(std::string_view token) {
    std::vector<std::string> texts;
    std::string key(token);
    // Stops at the first missing key, so alternatives must be numbered without gaps: with "-Alt1"
    // and "-Alt3" present, the latter is not found. An empty text is skipped but does not end the
    // search.
    for (int alternative = 1; Localisation::Get().Has(key); ++alternative) {
        if (std::string text = Tr(key); !text.empty()) texts.push_back(std::move(text));
        key = fmt::format("{}-Alt{}", token, alternative);
    }
    return texts.empty() ? std::string() : texts[RandomInt(0, Count(texts))];
}

std::vector<Notif> NotificationsManager::GetNotifications() {
    UserState* user = UserState::Instance.Get();
    if (!user || !user->HasLoaded()) return {};

    Plan plan;
    try {
        plan.AddDailyBoxes(*user);
        plan.AddLapses();
        plan.AddOffers(*user);
        plan.AddEnergyRefill(*user);
    } catch (const std::exception& error) {
        // Whatever was planned before the failure is kept, so the order of the calls above decides
        // what survives.
        Log::Info("Exception caught: {}", error.what());
    }
    std::ranges::stable_sort(plan.notifs, {}, &Notif::FireDate);
    return plan.notifs;
}

// Makes a new plan, so where a key has alternatives the texts may differ from those scheduled.
void NotificationsManager::DebugNotifications() {
    for (const Notif& notif : GetNotifications())
        Log::Error("Notif: {} : {}", WallClockText(notif.FireDate), notif.Text);
}

void NotificationsManager::Start() {
    RegisterForNotifications();
    ClearNotifications();
}

void NotificationsManager::OnPause(bool paused) {
    paused ? SetNotifications() : ClearNotifications();
}

void NotificationsManager::RegisterForNotifications() {
    Platform::Get().notifications.RegisterChannel(
        {std::string(CHANNEL_ID_DEFAULT), "Default", "Quenzel Default Channel"});
    HasAskedForNotificationsPerms = true;
    Settings::Get().SetInt(AskedKey, 1);
}

void NotificationsManager::ClearNotifications() {
    Platform::Get().notifications.CancelAll();
    scheduledNotifications = 0;
}

void NotificationsManager::SetNotifications() {
    // Comes before the preference check, so that reminders already scheduled are withdrawn even
    // when the player has turned them off.
    ClearNotifications();
    if (UserState::Instance && UserState::Instance->NotificationsOffPref()) return;
    for (const Notif& notif : GetNotifications()) ScheduleNotification(notif);
}

void NotificationsManager::ScheduleNotification(const Notif& notif) {
    Platform::Get().notifications.Schedule({"Quenzel", notif.Text, "app_icon_small", "app_icon", notif.FireDate},
                                           CHANNEL_ID_DEFAULT);
    ++scheduledNotifications;
}

}  // namespace quenzel
