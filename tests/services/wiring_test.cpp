/*
 * Runs the started game and checks its services from the outside, through the reports it writes,
 * the reminder file, taps on the screen and the state of the store. A purchase or an ad needs some
 * steps of the game before its effect can be looked for.
 */
#include "base/json.h"
#include "driver/commands.h"
#include "services/ads/orv_ads_manager.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace quenzel::test {
namespace {

using testing::Contains;
using ServicesInGameTest = GameTest;

TEST_F(ServicesInGameTest, ScreensAreReportedAndRemindersPlanned) {
    Reports reports(game.Options().dataFolder);
    EXPECT_THAT(reports.TakeNames(), Contains("windowViewed"));

    Engine::Get().SetPaused(true);
    EXPECT_EQ(reports.Take().back()["properties"]["windowID"], "PuzzleScene");
    EXPECT_THAT(ReadFile(game.Options().dataFolder / "notifications.json"), testing::HasSubstr("fireTime"));
}

TEST_F(ServicesInGameTest, BannerAndPurchaseSheetWorkByTouch) {
    // The first level's guide keeps the banner away.
    OrvAdsManager::Instance->SetCurrentUISupportsAds(true);
    OrvAdsManager::Instance->LoadBannerAd();
    game.Step(3);
    EXPECT_TRUE(game.CanTap("AdBanner"));

    // This only opens the sheet. The purchase goes through once the confirm button is tapped, and
    // the banner then goes with it.
    Platform::Get().store.InitiatePurchase("RemoveAds");
    game.Wait(1);
    game.Tap("StoreConfirm");
    game.Step(3);
    EXPECT_TRUE(User().IsAdFree);
    EXPECT_FALSE(game.CanTap("AdBanner"));
}

TEST_F(ServicesInGameTest, AStoreThatNeverAnswersDoesNotHoldUpTheStart) {
    // The stalled answer is set before the restart, so that the store's next start meets it. The
    // scene must then appear while the store is still not initialized.
    EXPECT_EQ(Execute(game, "answer StoreStart Stall")["ok"], true);
    game.Restart();
    game.Await(WindowType::PuzzleScene);
    EXPECT_FALSE(Platform::Get().store.IsInitialized());
}

TEST_F(ServicesInGameTest, WithNoNetworkAPurchaseFailsAsOffline) {
    Reports reports(game.Options().dataFolder);
    EXPECT_EQ(Execute(game, "network off")["ok"], true);
    Platform::Get().store.InitiatePurchase("240Gems");
    game.Step(3);
    EXPECT_EQ(reports.Take().back()["properties"]["failureReason"], "Offline");
}

}  // namespace
}  // namespace quenzel::test
