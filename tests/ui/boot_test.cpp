/*
 * Boots the game in several states and checks the first screen, the driver's error answers and the
 * offer of an update. ReadSoftUpdate is first tested alone on documents given as text.
 * CheckForUpdate then runs the whole path, from a local server's answer through the request to the
 * prompt on screen.
 */
#include "base/json.h"
#include "driver/commands.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "support/game_test.h"
#include "support/mutations.h"
#include "support/one_shot_server.h"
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
    // Clearing the world removes the root, so the menu scene loads alone and has to bring in the
    // master scene itself.
    World::Get().Clear();
    World::Get().LoadScene(NameOf(WindowType::MainMenuScene));
    EXPECT_TRUE(game.WaitUntil([] { return World::Get().SceneName() == MasterScene; }));
}

TEST_F(BootTest, TheDriverNamesWhatIsWrongWithACommand) {
    // The spelled-out first pair fixes the element type, which lets the others be written in
    // braces.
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
    // Parts are compared as numbers, not as text: 10 is above 2, so 1.10 is newer than 1.2.2.0.
    EXPECT_EQ(ReadSoftUpdate(Document("1.10"), "1.2.2.0").value().prompt, "From 1.2.2.0 to 1.10");
    for (const std::string& document :
         {Document("1.2.2"), Document("1.2.2.0"), Document("2"), Document("2.x"), Document("2.0.0.0.0"),
          Document("2.0", "file:///etc/passwd"), std::string("[]"), std::string("<html>")}) {
        EXPECT_FALSE(ReadSoftUpdate(document, "1.2.2.0")) << document;
    }
}

TEST(SoftUpdate, ADamagedDocumentOffersNothingOrWhatItStillSays) {
    Random chance(11);
    // Damage may leave the document readable, so an offer is allowed, but its link must still
    // begin in an accepted way. The fixed seed repeats the same 400 documents.
    for (int attempt = 0; attempt < 400; ++attempt) {
        const std::string damaged = test::Mutate(Document("9.0"), chance);
        if (const auto update = ReadSoftUpdate(damaged, "1.0")) {
            EXPECT_TRUE(update->link.starts_with("http") || update->link.starts_with("market://")) << damaged;
        }
    }
}

/// Boots a game whose update address gives this answer, lets the request run its course, and offers what it found.
void CheckForUpdate(const std::string& body, const std::function<void(Driver&)>& check) {
    // The server is declared before the game and so outlives it. An empty body stands for a reply
    // without even a status line.
    const test::OneShotServer server(
        body.empty() ? "" : fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    const TemporaryFolder assets;
    // The real design is kept but for the address, and laid over the assets from a temporary
    // folder.
    Json design = ParseJson(ReadFile(ProgramFolder() / "assets/design/game.json"), "the design");
    design["UpdateUrl"] = server.address;
    WriteFile(assets.Path() / "design/game.json", WriteJson(design));

    Driver game({.extraAssets = {assets.Path()}});
    // The request runs in real time, so each poll sleeps a millisecond. Just the newer version has
    // something to wait for, up to 10,000 polls; the rest get 100, as nothing should turn up.
    const int patience = body == Document("9.0") ? 10'000 : 100;
    for (int polls = 0; polls < patience && !UIManager::Instance->ShowUpdate; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Step();
    }
    UIManager::Instance->OfferUpdate(*UIManager::Instance->ActiveScene);
    game.Wait(1);
    check(game);
    // A useless answer must not count as an error of the game either.
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST(SoftUpdate, OnlyANewerVersionOnTheServerPrompts) {
    CheckForUpdate(Document("9.0"), [](Driver& game) {
        EXPECT_TRUE(game.Shows("From 1.2.2.0 to 9.0"));
        game.Tap("Yes");
        EXPECT_THAT(Device::Get().OpenedAddresses(), testing::ElementsAre("https://example.org/get"));
    });
    for (const std::string& body : {Document("1.0"), std::string("garbage"), std::string()}) {
        CheckForUpdate(body, [](Driver& game) { EXPECT_FALSE(game.CanTap("Yes")); });
    }
}

}  // namespace
}  // namespace quenzel
