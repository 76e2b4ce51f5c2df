/*
 * Checks which reminders are worked out for the present state of the player, the design and the
 * clock, and when they are handed over for scheduling. Most tests ask for the list directly, while
 * one pauses the engine and reads the file of scheduled reminders. The last one covers the choice
 * among alternative texts.
 */
#include "services/reminders/notifications_manager.h"
#include "state/offers/limited_time_offer_manager.h"
#include "support/features_test.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The clock starts at noon UTC on 3 March.
class RemindersTest : public FeaturesTest {
protected:
    // Has the list worked out afresh on each call, so a test can change the clock or the player
    // and simply ask again. Times are given as local wall-clock text.
    static std::vector<std::string> Times(NotifType type) {
        std::vector<std::string> times;
        for (const Notif& notif : NotificationsManager::GetNotifications()) {
            if (notif.NotifType == type) times.push_back(WallClockText(notif.FireDate));
        }
        return times;
    }

    // Reads the file again each time, because pausing and resuming rewrite it.
    Json Scheduled() { return Json::parse(ReadFile(options.dataFolder / "notifications.json"))["scheduled"]; }
};

TEST_F(RemindersTest, DailyBoxIsAnnouncedAtEightInTheEvening) {
    EXPECT_THAT(Times(NotifType::dailyCatch), IsEmpty());
    GoToLevel(Design().DailyBoxUnlockedLevel + 1);

    // Noon UTC is 21:00 at this offset, past eight, so the first reminder falls on the next day.
    // At two hours behind UTC it is 10:00 and today's still fits, until the box is collected.
    Clock::Get().simulatedUtcOffset = std::chrono::hours(9);
    EXPECT_THAT(Times(NotifType::dailyCatch), SizeIs(13));
    EXPECT_EQ(Times(NotifType::dailyCatch).front(), "2025-03-04 20:00:00");

    Clock::Get().simulatedUtcOffset = std::chrono::hours(-2);
    EXPECT_EQ(Times(NotifType::dailyCatch).front(), "2025-03-03 20:00:00");
    User().CollectDailyBox(std::nullopt);
    EXPECT_EQ(Times(NotifType::dailyCatch).front(), "2025-03-04 20:00:00");
    EXPECT_EQ(Times(NotifType::dailyCatch).back(), "2025-03-17 20:00:00");
}

TEST_F(RemindersTest, OffersAndEnergyAreAnnouncedOnlyWhileThereIsTime) {
    EXPECT_THAT(Times(NotifType::energyRefill), IsEmpty());
    Design().StaminaInterval = 600;
    User().AddCurrency(-User().GetCurrency(CurrencyType::Stamina), CurrencyType::Stamina);
    Design().MaxStamina = 5;
    // Five energy are missing at 600 seconds each: 3000 seconds, or 50 minutes after noon.
    EXPECT_THAT(Times(NotifType::energyRefill), ElementsAre("2025-03-03 12:50:00"));

    User().LimitedTimeOfferManager->ForceStartOffer(LimitedTimeOffer::Type::StarterBundle);
    EXPECT_THAT(Times(NotifType::eventReminder), ElementsAre("2025-03-03 12:10:00"));
    EXPECT_TRUE(std::ranges::is_sorted(NotificationsManager::GetNotifications(), {}, &Notif::FireDate));
    // Moves to 12:10, the very moment of the reminder, which already counts as too late.
    Clock::Get().Skip(600);
    EXPECT_THAT(Times(NotifType::eventReminder), IsEmpty());
}

TEST_F(RemindersTest, AreScheduledOnlyInTheBackgroundAndIfWanted) {
    Root().AddChild("Reminders").Add<NotificationsManager>();
    // Lets the new component run before the pause that it has to react to.
    Frames();
    engine->SetPaused(true);
    // An ASSERT, since entry 10 is read below. Resuming must empty the list again, and with
    // reminders turned off the next pause leaves it empty.
    ASSERT_THAT(Scheduled(), SizeIs(11));
    EXPECT_EQ(Scheduled()[0]["fireTime"], "2025-03-05 12:00:00");
    EXPECT_EQ(Scheduled()[10]["fireTime"], "2025-05-02 12:00:00");
    engine->SetPaused(false);
    EXPECT_THAT(Scheduled(), IsEmpty());

    User().SetNotificationsOffPref(true);
    engine->SetPaused(true);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

using ReminderTextTest = EngineTest;

TEST_F(ReminderTextTest, IsDrawnFromTheAlternativesUpToTheFirstGap) {
    const TemporaryFolder assets;
    // The empty Alt1 is skipped without ending the search. The missing Alt3 does end it, so "c" in
    // Alt4 must not turn up.
    WriteFile(assets.Path() / "text/en.json", R"({"all": {"N": "a", "N-Alt1": "", "N-Alt2": "b", "N-Alt4": "c"}})");
    options.extraAssets = {assets.Path()};
    RestartEngine();

    std::set<std::string> drawn;
    // Fifty draws make it very unlikely to miss one of two texts by chance. The set drops repeats
    // and sorts them for the comparison.
    for (int draw = 0; draw < 50; ++draw) drawn.insert(NotificationsManager::GetRandomTranslation("N"));
    EXPECT_THAT(drawn, ElementsAre("a", "b"));
    EXPECT_EQ(NotificationsManager::GetRandomTranslation("Missing"), "");
}

}  // namespace
}  // namespace quenzel::test
