/*
 * Checks the platform's local store and the file that reports are appended to. A test scripts the
 * store's next answers through standIns, or leaves them unscripted and clicks the confirmation
 * itself. What the store's listener is told goes into one list as text, which Hear returns and
 * empties after two frames, so both the content and the order of answers are compared.
 */
#include "platform/platform.h"

#include "base/bad_input.h"
#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "platform/local/local_reporting.h"
#include "support/engine_test.h"
#include "support/reports.h"

namespace quenzel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PlatformTest : public EngineTest, public Tracked {
protected:
    void StartStore() {
        Store::Listener listener;
        listener.purchased = {*this, [this](const Product& product) { heard.push_back("bought " + product.id); }};
        listener.purchaseFailed = {*this, [this](const Product& product, PurchaseFailureReason reason) {
                                       // The mark records whether the device was offline at the
                                       // very moment of the failure, which a check made afterwards
                                       // would miss.
                                       const char* offline = Device::Get().internetReachable ? "" : " offline";
                                       heard.push_back(NameOf(reason) + " " + product.id + offline);
                                   }};
        listener.initializationFailed = {*this, [this](StoreFailureReason reason) { heard.push_back(NameOf(reason)); }};
        platform->store.Initialize(listener);
        Frames(2);
    }

    std::vector<std::string> Hear() {
        Frames(2);
        return std::exchange(heard, {});
    }

    // Optional, so that a test can destroy the platform before it restarts the engine and build a
    // new one afterwards.
    std::optional<Platform> platform{std::in_place};
    std::vector<std::string> heard;
};

TEST_F(PlatformTest, StoreSellsOnlyOnceStartedAndConfirmed) {
    Store& store = platform->store;
    platform->standIns.Script(StandInRequest::StoreStart, StandInAnswer::Fail);
    StartStore();
    store.InitiatePurchase("240Gems");
    EXPECT_THAT(Hear(), ElementsAre("StoreUnreachable", "StoreNotReady 240Gems"));

    StartStore();
    EXPECT_EQ(store.FindProduct("240Gems")->priceText, "$0.99");
    store.InitiatePurchase("Moon");
    store.InitiatePurchase("240Gems");
    store.InitiatePurchase("720Gems");
    // Even refusals arrive on a later frame and never from within InitiatePurchase. 240Gems is
    // missing from the answers below because it still waits for confirmation.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Hear(), ElementsAre("UnknownProduct Moon", "AnotherPurchaseOpen 720Gems"));

    auto& confirm = Root().FindChild("StoreConfirm")->Get<Button>();
    confirm.Click();
    // The second click on the same confirmation must not buy again.
    confirm.Click();
    EXPECT_THAT(Hear(), ElementsAre("bought 240Gems"));
    EXPECT_EQ(Root().FindChild("StoreConfirm"), nullptr);

    store.InitiatePurchase("240Gems");
    Root().FindChild("StoreCancel")->Get<Button>().Click();
    EXPECT_THAT(Hear(), ElementsAre("Cancelled 240Gems"));
}

TEST_F(PlatformTest, StoreFollowsItsScriptAndRestoresWhatLasts) {
    using enum StandInAnswer;
    StartStore();
    // Answers are used up in the order scripted. Stall is never heard of, yet it does not block
    // the purchases after it as an open one would.
    for (const StandInAnswer answer : {Stall, Fail, Offline, Cancel, Succeed}) {
        platform->standIns.Script(StandInRequest::Purchase, answer);
        platform->store.InitiatePurchase("RemoveAds");
    }
    platform->standIns.Script(StandInRequest::Purchase, Succeed);
    platform->store.InitiatePurchase("240Gems");
    EXPECT_THAT(Hear(), ElementsAre("Declined RemoveAds", "Unknown RemoveAds offline", "Cancelled RemoveAds",
                                    "bought RemoveAds", "bought 240Gems"));
    // The Offline answer cuts the connection only for its own failure.
    EXPECT_TRUE(Device::Get().internetReachable);

    platform.reset();
    RestartEngine();
    platform.emplace();
    StartStore();
    platform->store.RestorePurchases({*this, [this](bool ok) { heard.push_back(ok ? "restored" : "failed"); }});
    // RemoveAds lasts and comes back after a restart. The gems, also bought above, are not handed
    // out again.
    EXPECT_THAT(Hear(), ElementsAre("bought RemoveAds", "restored"));
}

TEST_F(PlatformTest, MalformedCatalogueIsNamed) {
    platform.reset();
    const TemporaryFolder assets;
    WriteFile(assets.Path() / "design/store.json", R"({"products": [{"id": "Moon", "storeId": "m", "type": "Odd"}]})");
    options.extraAssets = {assets.Path()};
    RestartEngine();
    // The message has to name the file, the product and the field, so that a bad entry can be
    // found.
    EXPECT_THAT([] { Platform(); },
                testing::ThrowsMessage<BadInput>(HasSubstr("design/store.json: product Moon: \"type\"")));
}

TEST_F(PlatformTest, ReportFileStaysUnderItsCap) {
    constexpr std::uintmax_t Cap = 1000;
    const auto path = folder.Path() / "analytics.jsonl";
    // A new ReportFile for each line shows that the cap also holds for a file left by an earlier
    // run. The newest report, number 99, has to survive the trimming.
    for (int number = 0; number < 100; ++number) ReportFile(path, Cap).Append("analytics", "count", {{"n", number}});
    EXPECT_LE(std::filesystem::file_size(path), Cap);
    EXPECT_EQ(Reports(folder.Path()).Take().back()["properties"]["n"], 99);
}

TEST_F(PlatformTest, FullDiskCostsOneWarning) {
    // On Linux this device fails every write as if the disk were full. Three lost reports must
    // give one warning, not three.
    ReportFile file("/dev/full");
    for (int attempt = 0; attempt < 3; ++attempt) file.Append("analytics", "lost", Json::object());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("/dev/full")));
}

}  // namespace
}  // namespace quenzel::test
