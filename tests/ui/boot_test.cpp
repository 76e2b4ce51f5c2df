#include "base/json.h"
#include "driver/commands.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "state/design/design_information.h"
#include "support/game_test.h"
#include "ui/root/soft_update.h"

namespace quenzel {
namespace {

using BootTest = test::GameTest;

TEST_F(BootTest, ANewPlayerStartsInAPuzzleAndAnyOtherOnTheMenu) {
    EXPECT_EQ(game.Window(), WindowType::PuzzleScene);
    EXPECT_TRUE(UI().activeFishTank);
    Become(game, {.level = 2});
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
}

TEST_F(BootTest, AScreenOpenedWithoutTheRootBootsTheGame) {
    World::Get().Clear();
    World::Get().LoadScene(NameOf(WindowType::MainMenuScene));
    EXPECT_TRUE(game.WaitUntil([] { return World::Get().SceneName() == MasterScene; }));
}

TEST_F(BootTest, TheDriverNamesWhatIsWrongWithACommand) {
    for (const auto& [line, culprit] : {std::pair("jump", "jump"),
                                        {"wait soon", "soon"},
                                        {"tap Nothing", "Nothing"},
                                        {"drag 1 2 3", "missing"},
                                        {"look here", "here"}}) {
        const Json answer = Execute(game, line);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_THAT(AsText(answer["error"]), testing::HasSubstr(culprit));
    }
}

std::string Document(const std::string& version, const std::string& link = "https://example.org/get") {
    return WriteJson({{"LatestVersionAndroid", version},
                      {"SoftUpdateLinkAndroid", link},
                      {"SoftUpdateTextAndroid", "From {old} to {new}"}});
}

TEST(SoftUpdate, IsOfferedOnlyForANewerVersionAtAWebAddress) {
    EXPECT_EQ(ReadSoftUpdate(Document("1.10"), "1.2.2.0").value().prompt, "From 1.2.2.0 to 1.10");
    for (const std::string& document :
         {Document("1.2.2"), Document("1.2.2.0"), Document("2"), Document("2.x"), Document("2.0.0.0.0"),
          Document("2.0", "file:///etc/passwd"), std::string("[]"), std::string("<html>")}) {
        EXPECT_FALSE(ReadSoftUpdate(document, "1.2.2.0")) << document;
    }
}

}  // namespace
}  // namespace quenzel
