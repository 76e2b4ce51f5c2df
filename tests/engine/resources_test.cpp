#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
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

/// The bytes of a settings file's pages, written as damage or a hand would write them.
struct Pages {
    static constexpr std::size_t Size = 4096;

    explicit Pages(std::size_t count) : bytes(count * Size, '\0') {
        bytes.replace(0, 16, std::string("SQLite format 3\0", 16));
        Put(16, 2, Size);
        for (const auto& [at, value] : {std::pair{18, 1}, {19, 1}, {21, 64}, {22, 32}, {23, 32}}) bytes[at] = value;
        Put(28, 4, count);
    }

    void Put(std::size_t at, std::size_t length, std::uint64_t number) {
        for (std::size_t i = 0; i < length; ++i) bytes[at + i] = static_cast<char>(number >> (8 * (length - 1 - i)));
    }

    static std::string Varint(std::uint64_t number) {
        std::string out(1, static_cast<char>(number & 0x7f));
        for (number >>= 7; number > 0; number >>= 7) out.insert(out.begin(), static_cast<char>(0x80 | (number & 0x7f)));
        return out;
    }

    /// A leaf of the table whose cells all point at the one cell given.
    void Leaf(std::size_t page, const std::string& cell, std::size_t pointers) {
        const std::size_t start = (page - 1) * Size, header = start + (page == 1 ? 100 : 0);
        const std::size_t at = Size - cell.size();
        bytes[header] = 13;
        Put(header + 3, 2, pointers);
        Put(header + 5, 2, at);
        for (std::size_t i = 0; i < pointers; ++i) Put(header + 8 + 2 * i, 2, at);
        bytes.replace(start + at, cell.size(), cell);
    }

    /// A leaf of the table with these cells, in this order.
    void Leaf(std::size_t page, const std::vector<std::string>& cells) {
        const std::size_t start = (page - 1) * Size, header = start + (page == 1 ? 100 : 0);
        std::size_t at = Size;
        bytes[header] = 13;
        Put(header + 3, 2, cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            at -= cells[i].size();
            Put(header + 8 + 2 * i, 2, at);
            bytes.replace(start + at, cells[i].size(), cells[i]);
        }
        Put(header + 5, 2, at);
    }

    std::string bytes;
};

TEST_F(ResourcesTest, ADamagedFileWhoseCellsClaimTooMuchIsReadInTimeAndToItsEnd) {
    // Overflow pages 2 to 512, each leading to the next and the last back to the first, and leaves after them whose
    // cells add up to a value that runs round that ring nearly as long as the file; then one real row. There are so
    // many of those leaves that reading each of their values once, each within its own page's allowance, would take
    // a minute: only the whole file's allowance keeps the start short.
    constexpr std::size_t Count = 4096, Ring = 512;
    Pages file(Count);
    for (std::size_t page = 2; page <= Ring; ++page) file.Put((page - 1) * Pages::Size, 4, page == Ring ? 2 : page + 1);
    constexpr std::size_t Least = 489, Length = Least + (Pages::Size - 4) * 4000;
    std::string record = Pages::Varint(6) + Pages::Varint(15) + Pages::Varint(13 + 2 * (Length - 7));
    record += "k" + std::string(Least - record.size() - 1, 'v');
    std::string claimsTooMuch = Pages::Varint(Length) + Pages::Varint(9) + record;
    claimsTooMuch += std::string("\0\0\0\2", 4);
    // This one claims four times the file, and its record says that it is shorter than that.
    const std::string doesNotAddUp = Pages::Varint(4 * Count * Pages::Size) + Pages::Varint(9) + record + "\0\0\0\2";
    file.Leaf(1, doesNotAddUp, 300);
    for (std::size_t page = Ring + 1; page < Count; ++page)
        file.Leaf(page, page % 2 ? claimsTooMuch : doesNotAddUp, 300);
    const std::string row = Pages::Varint(3) + Pages::Varint(25) + Pages::Varint(21) + "Markerkept";
    file.Leaf(Count, Pages::Varint(row.size()) + Pages::Varint(7) + row, 1);
    // A row whose key is no name that the game gives.
    const std::string junk = Pages::Varint(3) + Pages::Varint(23) + Pages::Varint(21) + "\tjunkkept";
    file.Leaf(Count - 1, Pages::Varint(junk.size()) + Pages::Varint(8) + junk, 1);
    engine.reset();
    WriteFile(folder.Path() / "settings.db", file.bytes);

    const auto start = std::chrono::steady_clock::now();
    RestartEngine();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(Settings::Get().GetText("Marker"), "kept");
    EXPECT_FALSE(Settings::Get().Has("\tjunk"));
    EXPECT_EQ(ReadFile(folder.Path() / "settings-damaged-1.db"), file.bytes);
}

TEST_F(ResourcesTest, ACellWhoseRecordDoesNotAddUpSpendsNothingOfItsPagesAllowance) {
    // Its length is the whole file, which a page may read, so that counting it would leave nothing for the row after
    // it; its record says that it holds a key of one letter and a value of ten.
    constexpr std::size_t Count = 8;
    Pages file(Count);
    std::string record = Pages::Varint(3) + Pages::Varint(15) + Pages::Varint(13 + 2 * 10) + "k";
    record += std::string(489 - record.size(), 'v');
    const std::string doesNotAddUp =
        Pages::Varint(Count * Pages::Size) + Pages::Varint(9) + record + std::string("\0\0\0\2", 4);
    const std::string row = Pages::Varint(3) + Pages::Varint(25) + Pages::Varint(21) + "Markerkept";
    file.Leaf(3, {doesNotAddUp, Pages::Varint(row.size()) + Pages::Varint(7) + row});
    engine.reset();
    std::filesystem::remove(folder.Path() / "settings-copy.db");
    WriteFile(folder.Path() / "settings.db", file.bytes);

    RestartEngine();
    EXPECT_EQ(Settings::Get().GetText("Marker"), "kept");
    EXPECT_EQ(ReadFile(folder.Path() / "settings-damaged-1.db"), file.bytes);
}

TEST_F(ResourcesTest, ADamagedFileOfLargerPagesIsReadByItsOwnPageSize) {
    engine.reset();
    const std::filesystem::path file = folder.Path() / "settings.db";
    for (const char* name : {"settings.db", "settings-copy.db"}) std::filesystem::remove(folder.Path() / name);
    {
        OtherConnection other(file);
        other.Query("PRAGMA page_size=8192; CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
        other.Query("INSERT INTO settings VALUES('Marker', 'kept'), ('number', 7)");
    }
    // The list of tables on the first page is lost, and the library finds no table to read.
    std::string bytes = ReadFile(file);
    bytes.replace(100, 8192 - 100, 8192 - 100, '\0');
    WriteFile(file, bytes);
    RestartEngine();
    EXPECT_EQ(Settings::Get().GetText("Marker"), "kept");
    EXPECT_EQ(Settings::Get().GetInt("number"), 7);
}

TEST_F(ResourcesTest, ALogThatCannotBeWrittenIsNamedAndLeftAlone) {
    Settings::Get().SetInt("number", 7);
    engine.reset();
    const std::filesystem::path file = folder.Path() / "settings.db", log = file.string() + "-wal";
    WriteFile(log, "");
    const std::string written = ReadFile(file);
    // The log belongs to someone else: to the superuser, where the test is run by one.
    const bool isSuperuser = geteuid() == 0;
    constexpr uid_t Nobody = 65534;
    if (isSuperuser) {
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
        ASSERT_EQ(chown(file.c_str(), Nobody, Nobody), 0);
        ASSERT_EQ(seteuid(Nobody), 0);
    } else {
        std::filesystem::permissions(log, std::filesystem::perms::owner_read);
    }
    EXPECT_THAT([&] { RestartEngine(); },
                ThrowsMessage<BadInput>(AllOf(HasSubstr(log.string()), HasSubstr("cannot be written"))));
    if (isSuperuser) {
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(ReadFile(file), written);
    EXPECT_TRUE(std::filesystem::exists(log));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings-damaged-1.db"));

    std::filesystem::permissions(log, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    RestartEngine();
    EXPECT_EQ(Settings::Get().GetInt("number"), 7);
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
