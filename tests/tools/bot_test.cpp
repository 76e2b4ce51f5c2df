/*
 * Lets the bot and the monkey play the real game and checks where the player ends up, what is
 * reported and what reaches the disk. The first tests drive a game in this process through PlayOn.
 * The last two start the driver as a child process, send it text commands and read one JSON answer
 * at a time, so that it can be killed or kept from writing. Progress reduces a save to what must
 * survive a kill.
 */
#include "driver/bot.h"
#include "base/random.h"
#include "support/child_driver.h"
#include "support/game_test.h"
#include "support/reports.h"

namespace quenzel {
namespace {

using BotTest = test::GameTest;

TEST_F(BotTest, PlaysANewPlayerOnThroughDozensOfLevelsAndTheirPrompts) {
    // Forty levels on from level 1 is level 41. The fish and decorations checked below show that
    // the bot also got through purchases on its way.
    PlayOn(game, 40);
    EXPECT_EQ(User().CurrentLevelNumber(), 41);
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
    EXPECT_GE(User().UserTanksState.NumberOfFish(), 8);
    EXPECT_GE(User().UserTanksState.TotalDecos(), 2);
}

TEST_F(BotTest, PlaysTheLevelThatAGuideLeadsIntoWhereItWouldHaveStopped) {
    test::Reports reports(game.Options().dataFolder);
    // The guides of the fourth and fifth levels lead only into play.
    PlayOn(game, 3);
    // Counts the guides by the level they were reported for. A guide shown twice on one level
    // would give 2 and fail, and the sorted map lets the pairs be compared in order.
    std::map<int, int> guidesByLevel;
    for (const Json& report : reports.Take()) {
        const Json& properties = report["properties"];
        if (report["event"] == "popupViewed" && properties["popupID"] == "FTUE_PlayNextLevel")
            ++guidesByLevel[properties["levelNumber"].get<int>()];
    }
    using testing::Pair;
    EXPECT_THAT(guidesByLevel, testing::ElementsAre(Pair(3, 1), Pair(4, 1), Pair(5, 1)));
    // Three levels from the first would end at 4. The two guides that lead straight into play
    // carry the bot through levels 4 and 5 as well, so it stops at 6.
    EXPECT_EQ(User().CurrentLevelNumber(), 6);
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
}

/// A design of a single level, after which the menu's guide still invites the player into the next.
class OneLevelBotTest : public test::GameTest {
protected:
    OneLevelBotTest() : GameTest({.extraAssets = {test::DataPath("one-level")}}) {}
};

TEST_F(OneLevelBotTest, StopsWhenEveryLevelIsPlayedThoughAGuideInvitesIntoTheNext) {
    test::Reports reports(game.Options().dataFolder);
    // Asks for more levels than the design has, so the bot must stop because the game is complete
    // and not because it has done its number.
    PlayOn(game, 3);
    EXPECT_TRUE(User().IsComplete());
    EXPECT_EQ(game.Window(), WindowType::MainMenuScene);
    const auto invited = [](const Json& report) {
        return report["event"] == "popupViewed" && report["properties"]["popupID"] == "GameIntroOverlay";
    };
    // Makes sure that the invitation really was on screen; without it the stop would prove
    // nothing.
    EXPECT_TRUE(std::ranges::any_of(reports.Take(), invited));
}

TEST_F(BotTest, AfterAMonkeyThePlayerCanPlayOnAndNothingIsLeftRunning) {
    struct Stage {
        int level, decorations;
    };
    for (const Stage stage : {Stage{1, 0}, {30, 2}, {320, 7}}) {
        SCOPED_TRACE(stage.level);
        // The first stage goes on with the new player that the fixture starts with; the others
        // replace the player before the monkey begins.
        if (stage.level > 1) Become(game, {.level = stage.level, .decorations = stage.decorations, .adFree = false});
        // Seeding with the level makes the choices differ between stages but repeat from run to
        // run.
        game.chance = Random(stage.level);
        Monkey(game, 1000);
        PlayOn(game, 1);

        // A request left open here means that something which raised the frame rate was cut short
        // without withdrawing it.
        EXPECT_TRUE(game.WaitUntil([this] { return UI().FrameRateManager.Requests().empty(); }, 10))
            << testing::PrintToString(UI().FrameRateManager.Requests());
        // What is counted up on screen takes a moment.
        for (const UserCurrency* balance : {&User().Shells, &User().Bucks, &User().EarnedHappiness, &User().BasicHints,
                                            &User().RocketHints, &User().Stamina}) {
            EXPECT_TRUE(game.WaitUntil([balance] { return balance->hiddenCurrency == 0; }, 10))
                << NameOf(balance->CurrencyType) << " " << balance->hiddenCurrency << " " << game.Describe();
        }
    }
}

/// The level, the fish, the decorations and the words of the level in play.
struct Progress {
    int level = 0, fish = 0, decorations = 0;
    std::set<std::string> words;

    explicit Progress(const Json& save) : level(AsInt(Member(save, "L"))) {
        const Json& tanks = Member(save, "Tanks");
        fish = Count(AsArray(Member(tanks, "F")));
        for (const Json& tank : AsArray(Member(tanks, "T"))) decorations += Count(AsArray(Member(tank, "DL")));
        for (const Json& word : AsArray(Member(Member(save, "P"), "W"))) words.insert(AsText(word));
    }

    /// Whether it has all of what the other had.
    bool Holds(const Progress& before) const {
        // A later level has words of its own, so reaching it counts as holding everything before.
        // On the same level nothing may be missing: a save with CAT and DOG is not held by one
        // with CAT alone. The subset check needs sorted ranges, which the sets are.
        if (level != before.level) return level > before.level;
        return fish >= before.fish && decorations >= before.decorations && std::ranges::includes(words, before.words);
    }
};

TEST(Killed, TheNextStartHasEveryWordAndPurchaseThatWasSaved) {
    TemporaryFolder folder;
    Random chance(7);
    std::optional<Progress> saved;
    // Six starts and five kills: the last start only checks what the fifth kill left behind.
    for (int kill = 0; kill <= 5; ++kill) {
        SCOPED_TRACE(kill);
        test::ChildDriver child({"--data-dir", folder.Path().string()});
        std::string commands = "look\n";
        // Far more play is queued than fits before the kill, so the child is still busy when it
        // comes. The first look is answered before any play and so shows the save as it was
        // loaded.
        for (int level = 0; level < 200; ++level) commands += "play 1\nlook\n";
        child.Send(commands);

        const auto start = child.Answer();
        ASSERT_TRUE(start) << child.Log();
        EXPECT_EQ((*start)["errors"], 0) << child.Log();
        const Progress loaded((*start)["save"]);
        // The save may be ahead of the last one that was answered, since the child can go on after
        // answering, but it must not be behind. A start that gives no further save before its kill
        // leaves the earlier one to be checked.
        if (saved) {
            EXPECT_TRUE(loaded.Holds(*saved)) << WriteJson((*start)["save"]);
        }
        if (kill == 5) break;

        // Somewhere in the first few levels, at any moment.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(chance.Int(50, 1500));
        while (std::chrono::steady_clock::now() < end) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            const auto answer = child.Answer(left);
            // No answer in the time left means that the moment of the kill has come.
            if (!answer) break;
            ASSERT_TRUE(AsBool((*answer)["ok"])) << WriteJson(*answer);
            if (answer->contains("save")) saved.emplace((*answer)["save"]);
        }
        child.Kill();
    }
}

TEST(FullDisk, IsReportedOnceAndPlayGoesOn) {
    TemporaryFolder folder;
    const std::vector<std::string> arguments = {"--data-dir", folder.Path().string()};
    {
        // The block ends this child before the files are measured, so their sizes are final.
        test::ChildDriver first(arguments);
        first.Send("play 1\n");
        ASSERT_EQ(first.Finish(), 0) << first.Log();
    }
    // The size of the largest file that one level leaves becomes the limit on file size for the
    // next child.
    std::uintmax_t largest = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        largest = std::max(largest, file.file_size());
    }

    // Nothing grows any more.
    test::ChildDriver child(arguments, largest);
    child.Send("play 3\nlook\n");
    const auto played = child.Answer();
    ASSERT_TRUE(played) << child.Log();
    EXPECT_TRUE(AsBool((*played)["ok"])) << WriteJson(*played);
    const auto look = child.Answer();
    ASSERT_TRUE(look);
    // Three levels in this run bring even a player who began at level 1 to 4.
    EXPECT_GE(AsInt((*look)["save"]["L"]), 4);
    // Saving is tried over several levels, yet the failure may be logged just once, and the exit
    // code stays 0.
    EXPECT_EQ((*look)["errors"], 1) << child.Log();
    EXPECT_THAT(child.Log(), testing::HasSubstr("Progress is not being saved"));
    EXPECT_EQ(child.Finish(), 0);
}

}  // namespace
}  // namespace quenzel
