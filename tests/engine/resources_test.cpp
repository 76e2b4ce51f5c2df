#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>

#include "base/bad_input.h"
#include "engine/resources/assets.h"
#include "engine/resources/localisation.h"
#include "engine/resources/settings.h"
#include "support/engine_test.h"

namespace quenzel {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ResourcesTest = test::EngineTest;

/// Another program's hold on the settings, such as a second copy of the game.
class OtherConnection {
public:
    explicit OtherConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &connection); }
    ~OtherConnection() { sqlite3_close(connection); }

    /// Each row's columns, separated by blanks; or the error.
    std::vector<std::string> Query(const char* sql) {
        std::vector<std::string> rows;
        const auto addRow = [](void* to, int count, char** values, char**) {
            std::vector<std::string> columns(values, values + count);
            static_cast<std::vector<std::string>*>(to)->push_back(fmt::format("{}", fmt::join(columns, " ")));
            return 0;
        };
        if (sqlite3_exec(connection, sql, addRow, &rows, nullptr) != SQLITE_OK) return {sqlite3_errmsg(connection)};
        return rows;
    }

private:
    sqlite3* connection = nullptr;
};

TEST_F(ResourcesTest, SettingsSurviveARestart) {
    Settings::Get().SetText("text", std::string("a\0b", 3));
    Settings::Get().SetInt("number", -7);
    Settings::Get().SetInt("gone", 1);
    Settings::Get().Save();
    Settings::Get().Remove("gone");
    RestartEngine();
    EXPECT_EQ(Settings::Get().GetText("text"), std::string("a\0b", 3));
    EXPECT_EQ(Settings::Get().GetInt("number"), -7);
    EXPECT_EQ(Settings::Get().GetInt("text", 5), 5);
    EXPECT_FALSE(Settings::Get().Has("gone"));
}

TEST_F(ResourcesTest, SettingsAreOneTableInWalModeForOneCopyOfTheGameAtATime) {
    Settings::Get().SetInt("number", 7);
    Settings::Get().SetText("name", "Finn");
    const std::filesystem::path file = folder.Path() / "settings.db";
    engine.reset();
    {
        OtherConnection other(file);
        EXPECT_THAT(other.Query("PRAGMA journal_mode"), ElementsAre("wal"));
        EXPECT_THAT(other.Query("SELECT sql FROM sqlite_master WHERE type = 'table'"),
                    ElementsAre("CREATE TABLE settings(key TEXT PRIMARY KEY, value)"));
        EXPECT_THAT(other.Query("SELECT key, typeof(value) FROM settings WHERE key IN ('name', 'number') ORDER BY key"),
                    ElementsAre("name text", "number integer"));
        EXPECT_THAT([&] { RestartEngine(); },
                    ThrowsMessage<BadInput>(AllOf(HasSubstr(file.string()), HasSubstr("another copy of the game"))));
    }
    RestartEngine();
    EXPECT_EQ(Settings::Get().GetInt("number"), 7);
    EXPECT_THAT(OtherConnection(file).Query("SELECT count(*) FROM settings"), ElementsAre(HasSubstr("locked")));
}

TEST_F(ResourcesTest, GoingToTheBackgroundPutsTheSettingsInTheirFile) {
    const auto inFile = [this] { return ReadFile(folder.Path() / "settings.db").find("Marker") != std::string::npos; };
    Settings::Get().SetText("Marker", "1");
    Frames();
    EXPECT_FALSE(inFile()) << "saved only to the log beside it";
    engine->SetPaused(true);
    EXPECT_TRUE(inFile());
}

TEST_F(ResourcesTest, ASaveThatFailsIsReportedOnceAndTriedAgain) {
    constexpr rlim_t Room = 64 << 10;
    const std::string big(Room, 'x');
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{Room, limit.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);  // Only a file that would grow past the limit is refused, as on a full disk.
    setrlimit(RLIMIT_FSIZE, &full);
    Settings::Get().SetText("big", big);
    Settings::Get().Save();
    Settings::Get().SetInt("small", 1);
    Settings::Get().Save();
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Progress is not being saved")));

    Settings::Get().Save();
    RestartEngine();
    EXPECT_EQ(Settings::Get().GetText("big"), big);
    EXPECT_EQ(Settings::Get().GetInt("small"), 1);
}

TEST_F(ResourcesTest, AnUnusableDataFolderIsNamedAndLeftAlone) {
    const std::string junk(4096, 'x');
    WriteFile(folder.Path() / "damaged/settings.db", junk);
    // The last is a folder that not even the superuser may write in.
    for (const char* name : {"damaged", "damaged/settings.db/below", "/proc"}) {
        options.dataFolder = folder.Path() / name;
        EXPECT_THAT([&] { RestartEngine(); }, ThrowsMessage<BadInput>(HasSubstr(name)));
    }
    EXPECT_EQ(ReadFile(folder.Path() / "damaged/settings.db"), junk);
}

TEST_F(ResourcesTest, ExtraAssetsHideShippedOnesAndNamesStayInside) {
    WriteFile(folder.Path() / "extra/text/en.json", R"({"all": {"Hello": "Hello {name}, {0} of {1}"}})");
    WriteFile(folder.Path() / "extra/cut.gz", "\x1f\x8b\x08");
    WriteFile(
        folder.Path() / "extra/whole.gz",
        std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x2b\x4a\x4d\x4d\x03\x00\x4f\xe5\x35\x12\x04\x00\x00\x00",
                    24));
    options.extraAssets = {folder.Path() / "extra"};
    RestartEngine();

    Localisation::Get().SetToken("name", "Finn");
    EXPECT_EQ(Tr("Hello", 2, "three"), "Hello Finn, 2 of three");
    EXPECT_EQ(Tr("Okay"), "Okay");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Okay")));

    EXPECT_TRUE(Assets::Get().Find("fonts/heading.otf"));
    EXPECT_FALSE(Assets::Get().Find("text/../../settings.db"));
    EXPECT_EQ(Assets::Get().ReadGzip("whole.gz"), "reef");
    EXPECT_THAT([] { Assets::Get().ReadGzip("cut.gz"); }, ThrowsMessage<BadInput>(HasSubstr("cut.gz")));
}

}  // namespace
}  // namespace quenzel
