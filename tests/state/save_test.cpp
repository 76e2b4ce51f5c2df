/*
 * Checks that a player's progress survives restarts, old formats, junk values and broken files.
 * The SaveTest cases hand a saved text to RestartFrom and look at the player it gives. The
 * SettingsFileTest cases play through a Driver on a folder of their own, let it go out of scope so
 * that the settings file is closed, change the file's bytes and start again. The game can come
 * back from three places: the SAVE key, the last good save under a key of its own in the same
 * file, and a copy of all settings beside it.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "driver/bot.h"
#include "driver/driver.h"
#include "driver/players.h"
#include "driver/test_data.h"
#include "engine/audio/audio.h"
#include "engine/resources/settings.h"
#include "state/player/paid_transactions.h"
#include "state/player/save_slot.h"
#include "support/child_driver.h"
#include "support/mutations.h"
#include "support/state_test.h"
#include "ui/root/ui_manager.h"

namespace quenzel::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using SaveTest = StateTest;

/// A save that has every key. Those of events, offers and quests are left to their own tests.
Json FullSave() {
    return ParseJson(ReadFile(DataPath("rules/full_save.json")), "full_save.json");
}

TEST_F(SaveTest, ANewPlayerIsNotSavedUntilSomethingHappens) {
    EXPECT_FALSE(User().HasSavedState());
    // Compared as text, which pins the order of the keys as well as their values. The first check
    // stops where the puzzle "P" begins, and the second picks up behind it.
    EXPECT_THAT(User().GetSaveString(),
                testing::StartsWith(R"({"SaveVersion":2,"CC":{"C":7,"BH":2,"RH":1,"BEH":0,"DPC":0,"FT":0,"SH":100,)"
                                    R"("BX":200,"EH":0,"XP":0,"EN":5},"NST":2147483647,"BL":0,"P":{)"));
    EXPECT_THAT(User().GetSaveString(), HasSubstr(R"(},"L":0,"SCL":false,"DB":20149,"HB":1,"HC":1,"DP":{)"));
    EXPECT_EQ(User().GetUserStatsStr(),
              R"({"FL":1741003200,"LL":1741003200,"USC":0,"HU":0,"RHU":0,"BEHU":0,"TSS":0,"TBS":0,"TBHS":0,"TRHS":0,)"
              R"("TBEHS":0,"DB":0,"NB":0,"DPS":0,"DPC":0,"FDP":20150,"PCPA":0,"TWS":0,"BWS":0,"SWS":0,"NDHR":0,)"
              R"("NDHG":0,"ELL":0,"SE":[],"EE":[],"WE":[],"ELR":[]})");
}

TEST_F(SaveTest, AFullSaveIsWrittenBackExactly) {
    Json expected = FullSave();
    RestartFrom(WriteJson(expected));
    const Json written = User().AsJSONObject();
    // Takes over whatever was written for these two keys, which leaves them out of the comparison
    // below.
    for (const char* key : {"Offers", "OPM"}) expected[key] = written[key];
    EXPECT_EQ(WriteJson(written), WriteJson(expected));
    EXPECT_THAT(Design().adjustEvents, testing::IsEmpty());
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// A save without "SaveVersion" is read as version 0. Its 5000 "FT" become 1000 gems, numbers and
// flags kept as text are understood, and the fish inside a tank moves into the one list that all
// tanks share. A tank without "DL" gets the default decorations, while an empty "DL" stays empty.
TEST_F(SaveTest, AnOldSaveIsMigrated) {
    RestartFrom(R"({"CC": {"FT": 5000}, "L": "1", "HRF": 0, "HFC": "false", "DPD": 20149, "DP": {"W": ["DOG"]},
                    "Tanks": {"T": [{"D": 9, "F": [{"T": "Oyster"}]}, {"D": 1, "DL": []}], "F": [{"T": "Tang"}]}})");
    EXPECT_EQ(User().SaveVersion, 0);
    EXPECT_EQ(User().Gems.Currency(), 1000);
    EXPECT_EQ(User().CurrentProgressionLevelIndex, 1);
    EXPECT_TRUE(User().HasSeenBonusFTUE && User().HasSeenChallengeFTUE && User().HasSeenRocketFTUE);
    EXPECT_FALSE(User().HasFreeCoins);
    EXPECT_FALSE(User().DailyPuzzleState);
    EXPECT_EQ(User().SelectedPortrait, "first");
    EXPECT_EQ(Tanks().SelectedTank, 1);
    EXPECT_EQ(
        WriteJson(Tanks().AsJSONObject()),
        R"({"T":[{"DL":[{"ID":"Rock"},{"ID":"Weed"}],"FGP":0,"PGP":0},{"DL":[],"FGP":0,"PGP":0}],)"
        R"("F":[{"T":"Oyster","FSLT":0,"CSLG":0,"NRR":0},{"T":"Tang","FSLT":0,"CSLG":0,"NRR":0}],"IF":[],"PSE":0})");

    RestartFrom("{}");
    EXPECT_EQ(Tanks().NumberOfFish(), 1);
}

TEST_F(SaveTest, AChangedPuzzleStartsAfresh) {
    // "SPC" holds the puzzle's configuration as it was when saved. If it differs from the current
    // one, the found words may no longer fit, so the level starts over with a warning.
    RestartFrom(R"({"L": 1, "P": {"W": ["CAT"], "SPC": "another"}})");
    EXPECT_FALSE(User().currentProgressionLevel->HasStarted());
    EXPECT_THAT(log.warnings, ElementsAre("Puzzle Config change for active progression puzzle. Resetting progress!"));
}

TEST_F(SaveTest, AnUnreadableSaveIsKeptAndTheLastGoodOneTakesOver) {
    // Valid JSON but not an object, so it counts as unreadable. There is no earlier save to turn
    // to yet, and a new game begins with its 100 shells.
    RestartFrom("[1]");
    EXPECT_EQ(User().Shells.Currency(), 100);
    FinishLevels(2);
    // A save becomes the last good one when a start has loaded it, so this restart has to come
    // before the broken text below.
    Restart();
    RestartFrom(R"({"SaveVersion":2,"CC":{"C)");
    EXPECT_EQ(User().CurrentProgressionLevelIndex, 2);
    User().SaveState();
    Restart();

    // The second unreadable text gets the next number and does not overwrite the first.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SAVE.Unreadable1"), HasSubstr("SAVE.Unreadable2")));
    EXPECT_EQ(Settings::Get().GetText("SAVE.Unreadable1"), "[1]");
    EXPECT_EQ(Settings::Get().GetText("SAVE.Unreadable2"), R"({"SaveVersion":2,"CC":{"C)");
}

TEST_F(SaveTest, AResetOfProgressLeavesNoEarlierGameToComeBack) {
    FinishLevels(2);
    Restart();
    // Without a last good save at this point the test would prove nothing, as there would be no
    // earlier game to come back.
    ASSERT_TRUE(Settings::Get().Has(SaveSlot::LastGoodKey));
    User().ResetProgress();
    Restart();
    EXPECT_EQ(User().CurrentProgressionLevelIndex, 0);
}

TEST_F(SaveTest, ABadRecordCostsOnlyItself) {
    // A negative level becomes 0, and the reward of unknown type goes while its neighbour stays.
    // The unknown fish and the third tank are not counted in the game.
    RestartFrom(R"({"CC": {"SH": 33}, "L": -4, "APCR": [{"T": "Gold", "N": 1}, {"T": "Buck", "N": 2}],
                    "Tanks": {"T": [{}, {}, {"FGP": 8}], "F": [{"T": "Kraken", "NRR": 9}, {"T": "Tang"}]}})");
    EXPECT_EQ(User().Shells.Currency(), 33);
    EXPECT_EQ(User().CurrentProgressionLevelIndex, 0);
    EXPECT_THAT(User().AccumulatedPuzzleClusterRewards, ElementsAre(Reward(Reward::Type::Buck, 2)));
    EXPECT_EQ(Tanks().NumberOfFish(), 1);
    EXPECT_EQ(Tanks().NumberOfTanks(), 2);

    FinishLevels(1);
    // What the game could not use is still written back, the unknown fish behind the known one, so
    // that a save loses nothing by passing through.
    EXPECT_EQ(WriteJson(Saved()["Tanks"]["F"][1]), R"({"T":"Kraken","FSLT":0,"CSLG":0,"NRR":9})");
    EXPECT_EQ(Saved()["Tanks"]["T"][2]["FGP"], 8);
}

TEST_F(SaveTest, NoValueOfTheWrongKindStopsTheGame) {
    const Json good = FullSave();
    const Json junk = Json::parse(R"([null, -1e30, 1e30, "x", [[]], {"E": 1}])");
    std::set<std::string> places;
    const Json leaves = good.flatten();
    for (const auto& leaf : leaves.items()) {
        // Climbs from each leaf towards the root and notes every container on the way:
        // "/Tanks/T/0/FGP" also adds "/Tanks/T/0", "/Tanks/T" and "/Tanks". The loop ends at the
        // empty pointer, so the document as a whole is not replaced.
        for (Json::json_pointer at(leaf.key()); !at.empty(); at.pop_back()) places.insert(at.to_string());
    }

    for (const Json& value : junk) {
        // One start takes several faults at once, spread so that they seldom hide each other.
        constexpr int Starts = 12;
        // Start 0 damages places 0, 12, 24 and so on, start 1 places 1, 13, 25. Twelve starts thus
        // cover every place once for one junk value, and the six values make 72 starts.
        for (int start = 0; start < Starts; ++start) {
            Json damaged = good;
            int position = 0;
            // Backwards through the sorted set a place comes before the one that contains it. The
            // other way round, a path could lead into a number or text already put there as junk,
            // and the lookup would throw.
            for (auto place = places.rbegin(); place != places.rend(); ++place) {
                if (position++ % Starts == start) damaged[Json::json_pointer(*place)] = value;
            }
            RestartFrom(WriteJson(damaged));
            // Loading alone is not enough: the daily puzzle, a hint, a fish draw and a finished
            // level make the game use what it read.
            ASSERT_NO_THROW({
                User().GetTodaysDailyPuzzleState();
                User().currentProgressionLevel->BuyBasicHint(false, false);
                User().TakeGachaFish(Tanks().SpinFishGacha(true), false, false);
                FinishLevels(1);
            }) << damaged;
            // Errors about single bad records are allowed here. An unhandled exception is not,
            // even if it was caught and logged further up.
            EXPECT_THAT(TakeErrors(), testing::Each(Not(HasSubstr("Unhandled exception")))) << damaged;
        }
    }
}

TEST_F(SaveTest, ADamagedSaveNeverStopsTheGameAndIsKept) {
    const std::string good = WriteJson(FullSave());
    // The fixed seed gives the same sixty damages on each run, so a failure can be repeated.
    Random chance(3);
    for (int attempt = 0; attempt < 60; ++attempt) {
        const std::string damaged = Mutate(good, chance);
        RestartFrom(damaged);
        ASSERT_NO_THROW(FinishLevels(1)) << damaged;
        const auto errors = TakeErrors();
        EXPECT_THAT(errors, testing::Each(Not(HasSubstr("Unhandled exception")))) << damaged;
        const auto kept = std::ranges::find_if(errors, [](const std::string& error) {
            return error.find(SaveSlot::UnreadableKeyPrefix) != std::string::npos;
        });
        // Some damage leaves a text that still loads, and then there is nothing to keep.
        if (kept == errors.end()) continue;
        bool isKept = false;
        // The numbers run on from one attempt to the next, so all the kept texts are searched, up
        // to the first number that is missing.
        for (int number = 1; Settings::Get().Has(SaveSlot::UnreadableKeyPrefix + std::to_string(number)); ++number) {
            isKept |= Settings::Get().GetText(SaveSlot::UnreadableKeyPrefix + std::to_string(number)) == damaged;
        }
        EXPECT_TRUE(isKept) << *kept;
    }
}

TEST_F(SaveTest, StatisticsKeepTheirCountersPastAnUnknownEvent) {
    const UserStats stats(R"({"FL": 5, "TBS": 6, "SE": ["Regatta", "Gone"], "WE": ["Regatta"]})");
    EXPECT_EQ(stats.FirstLogin, 5);
    // "TBS" fills the entry for bucks, although the unknown event comes after it in the text. The
    // list of events loses just the unknown one.
    EXPECT_EQ(stats.CurrencySpent.at(CurrencyType::Buck), 6);
    EXPECT_THAT(stats.StartedEvents, ElementsAre(EventId("Regatta")));
    EXPECT_EQ(UserStats("{oops").AsJSONObject(), UserStats().AsJSONObject());
}

TEST_F(SaveTest, PreferencesAndThePortraitOutliveTheRun) {
    User().SetMusicOffPref(true);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Settings::Get().GetInt("Prefs.HasNotifToken", -1), 0);
    for (int i = 0; i < 3; ++i) User().TogglePortrait();
    User().SaveState();
    Restart();
    EXPECT_FALSE(Audio::Get().IsMusicOn());
    EXPECT_TRUE(Audio::Get().IsSoundOn());
    EXPECT_EQ(User().SelectedPortrait, "second");
}

/// Runs SQL on a settings file that no copy of the game has open.
std::vector<std::string> Query(const std::filesystem::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    std::vector<std::string> rows;
    // SQLite calls this once for each row, with the address of rows as its first argument. Only
    // the first column is taken, and a NULL in it arrives as a null pointer, from which no string
    // may be built. Any result but 0 would stop the query.
    const auto addRow = [](void* to, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(to)->emplace_back(values[0] ? values[0] : "");
        return 0;
    };
    // A failed statement gives its error message as the only row, so that it shows up in the check
    // that compares the rows.
    if (sqlite3_exec(connection, sql, addRow, &rows, nullptr) != SQLITE_OK) rows = {sqlite3_errmsg(connection)};
    sqlite3_close(connection);
    return rows;
}

/// A game played through the driver on a data folder of its own, whose settings file the test can get at between runs.
struct SettingsFileTest : testing::Test {
    static UserState& User() { return *UserState::Instance; }

    // Has to stay the first member: the two below are built from its path, and members are built
    // in the order of their declaration.
    TemporaryFolder folder;
    const EngineOptions options{.dataFolder = folder.Path()};
    const std::filesystem::path file = folder.Path() / Settings::FileName;
};

TEST_F(SettingsFileTest, ASaveThatFailsPartWayLeavesTheLastWholeOneBehind) {
    {
        Driver game(options);
        BecomeRegular(game, {.level = 24});
    }
    // The statistics are written after the saved game. These are refused once they count a word.
    Query(file,
          R"(CREATE TRIGGER Full BEFORE INSERT ON settings WHEN NEW.key = 'STATS' AND instr(NEW.value, '"TWS":0') = 0
                   BEGIN SELECT RAISE(ABORT, 'full'); END)");
    {
        Driver game(options);
        game.Tap("Play");
        game.Await(WindowType::PuzzleScene);
        game.Wait(2);
        const std::string word = game.Unfound().front();
        game.Spell(word);
        game.Wait(1);
        // Makes sure that the word was accepted. Otherwise the statistics would not have changed
        // and the trigger would have had nothing to refuse.
        ASSERT_NE(game.Unfound().front(), word) << game.Describe();
        EXPECT_THAT(std::exchange(game.log.errors, {}), ElementsAre(HasSubstr("Progress is not being saved")));
    }
    Query(file, "DROP TRIGGER Full");
    // The statistics still count no word, so they match the saved game checked next.
    EXPECT_THAT(Query(file, "SELECT value FROM settings WHERE key = 'STATS'"), ElementsAre(HasSubstr(R"("TWS":0,)")));
    // The save that paid for the level is whole, and the word is in neither.
    EXPECT_THAT(Query(file, "SELECT value FROM settings WHERE key = 'SAVE'"),
                ElementsAre(AllOf(HasSubstr(R"("SCL":true)"), Not(HasSubstr(R"("W":[")")))));
}

/// Junk over whole pages, as a device that lost power halfway through writing them can leave.
void DamagePages(const std::filesystem::path& file, int first, int count) {
    constexpr int PageSize = 4096;
    std::string bytes = ReadFile(file);
    // Pages count from 0 here, and the range must lie within the file, as the index is not
    // checked. The factor is odd, so the low byte runs through all 256 values before it repeats
    // and the page does not look blank.
    for (int at = first * PageSize; at < (first + count) * PageSize; ++at) bytes[at] = static_cast<char>(at * 7919);
    WriteFile(file, bytes);
}

/// The saved game, a preference, a paid order and the statistics: each of them is a key of its own. Gives the first
/// login, by which the statistics are known again.
std::int64_t BecomeAPlayerOfLevel24WithAKeyOfEachKind(Driver& game) {
    Become(game, {.level = 24});
    UserState::Instance->SetSoundsOffPref(true);
    PaidTransactions::Remember("Order-1");
    return UserState::Instance->UserStats.FirstLogin;
}

void ExpectThePlayerOfLevel24Back(std::int64_t firstLogin) {
    EXPECT_EQ(UserState::Instance->CurrentLevelNumber(), 24);
    EXPECT_TRUE(UserState::Instance->SoundsOffPref());
    EXPECT_TRUE(PaidTransactions::Contains("Order-1"));
    // Statistics that had been started afresh would carry another first login.
    EXPECT_EQ(UserState::Instance->UserStats.FirstLogin, firstLogin);
}

TEST_F(SettingsFileTest, ADamagedOneIsSetAsideAndWhatCanStillBeReadCarriesOn) {
    std::int64_t firstLogin = 0;
    {
        Driver game(options);
        firstLogin = BecomeAPlayerOfLevel24WithAKeyOfEachKind(game);
        // Written last, a long text takes the pages in the middle of the file and past the end of the rest.
        Settings::Get().SetText("Notes", std::string(16 * 4096, 'n'));
        User().SaveState();
    }
    const int pages = static_cast<int>(std::filesystem::file_size(file) / 4096);
    // Two pages from the middle, which fall within the sixteen that the long text takes up.
    DamagePages(file, pages / 2, 2);
    // Read before the next start, which moves this file aside. The one set aside must match it
    // byte for byte.
    const std::string damaged = ReadFile(file);

    Driver game(options);
    game.Wait(1);
    ExpectThePlayerOfLevel24Back(firstLogin);
    // The copy of the settings gives back what the damaged pages held.
    EXPECT_EQ(Settings::Get().GetText("Notes"), std::string(16 * 4096, 'n'));
    EXPECT_EQ(ReadFile(folder.Path() / "settings-damaged-1.db"), damaged);
    EXPECT_TRUE(game.Shows(file.string() + " was damaged"));
    EXPECT_TRUE(game.Shows("kept as settings-damaged-1.db"));
    EXPECT_THAT(game.log.warnings, testing::Contains(HasSubstr("settings-damaged-1.db")));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());

    // The player is told once. The message must not come back on another screen or after a
    // restart, and a mended file must not be taken for a damaged one again.
    game.Tap("Okay");
    EXPECT_FALSE(game.Shows("was damaged"));
    UIManager::Instance->ShowScreen(WindowType::MainMenuScene);
    game.Wait(2);
    EXPECT_FALSE(game.Shows("was damaged"));
    game.Restart();
    game.Wait(1);
    EXPECT_FALSE(game.Shows("was damaged"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings-damaged-2.db"));
    EXPECT_EQ(User().CurrentLevelNumber(), 24);
}

TEST_F(SettingsFileTest, AFileLostBesideItsCopyIsMadeAgainFromIt) {
    std::int64_t firstLogin = 0;
    {
        Driver game(options);
        firstLogin = BecomeAPlayerOfLevel24WithAKeyOfEachKind(game);
        // After a stay in the background there is a copy of the settings beside the file, and that
        // is all this test leaves in place.
        game.Away(60);
    }
    std::filesystem::remove(file);

    Driver game(options);
    game.Wait(1);
    ExpectThePlayerOfLevel24Back(firstLogin);
    // There is no damaged file to keep or to tell of.
    EXPECT_FALSE(game.Shows("was damaged"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings-damaged-1.db"));
    // A lost file is worth a warning in the log, but no message to the player and no error.
    EXPECT_THAT(game.log.warnings, testing::Contains(AllOf(HasSubstr(file.string()), HasSubstr("was missing"))));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(SettingsFileTest, ARescueKeepsEveryGameThatTheFileOrItsCopyStillHolds) {
    constexpr std::size_t PageSize = 4096;
    std::string staleLog;
    int firstLogin = 0;
    {
        Driver game(options);
        BecomeRegular(game, {.level = 42});
        firstLogin = User().UserStats.FirstLogin;
        game.Tap("Play");
        game.Await(WindowType::PuzzleScene);
        // The log of one word at level 42, which the file that comes later outdates.
        Settings::Get().Sync();
        game.Spell(game.Unfound().front());
        // Read while the game is still open: SQLite deletes its write-ahead log when the last
        // connection closes in good order.
        staleLog = ReadFile(file.string() + "-wal");
        // A veteran's save outgrows a page: it and the copy that last loaded lie on pages of their own.
        BecomeRegular(game, {.level = 43, .fish = 40, .decorations = 40});
        game.Away(60);
    }
    const std::filesystem::path copy = folder.Path() / Settings::CopyName;
    // Every case below starts from these same bytes, so no damage carries over into the next case.
    const std::string written = ReadFile(file), copied = ReadFile(copy);
    const std::size_t pages = written.size() / PageSize;
    // SQLite stores a row's key and value side by side, so the key runs straight into the JSON
    // text. The last match is taken, and dividing by the page size gives its page from 0: offset
    // 50000 lies on page 12.
    const std::size_t gamePage = written.rfind(R"(SAVE{"SaveVersion")") / PageSize;
    const std::size_t lastGoodPage = written.rfind(R"(SAVE.LastGood{"SaveVersion")") / PageSize;
    // If both lay on one page, zeroing it would destroy both, and the first case below could not
    // be passed without the copy.
    ASSERT_NE(lastGoodPage, gamePage);
    const auto pageCount = [](std::string& bytes, std::uint32_t count) {
        // Bytes 28 to 31 of the SQLite header hold the number of pages, highest byte first: 7 is
        // written as 0, 0, 0, 7.
        for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<char>(count >> (24 - 8 * i));
    };
    const auto zeroPage = [](std::string& bytes, std::size_t page) {
        bytes.replace(page * PageSize, PageSize, PageSize, '\0');
    };
    const auto atGamePages = [&](std::size_t offset, char flip) {
        // The inner function takes offset and flip by value, as references to them would dangle
        // once atGamePages has returned.
        return [=](std::string& bytes) {
            // A table page starts with its type, and byte 4 is the low half of its cell count. A
            // leaf's type 13 with the bit 0x04 flipped is 9, which is no page type at all.
            for (const std::size_t page : {gamePage, lastGoodPage}) bytes[page * PageSize + offset] ^= flip;
        };
    };

    struct Damage {
        std::string name;
        std::function<void(std::string&)> apply;
        /// Lost without the copy of the settings beside the file.
        bool needsCopy = false;
    };
    std::vector<Damage> damages = {
        {"the saved game's page zeroed", [&](std::string& bytes) { zeroPage(bytes, gamePage); }},
        {"cut at a page's end", [&](std::string& bytes) { bytes.resize((pages - 1) * PageSize); }},
        {"a page count too high", [&](std::string& bytes) { pageCount(bytes, pages + 3); }},
        {"a page count too low", [&](std::string& bytes) { pageCount(bytes, 1); }},
        {"a stale log beside it", [&](std::string&) { WriteFile(file.string() + "-wal", staleLog); }},
        {"page 1 overwritten after the header's text",
         [](std::string& bytes) {
             // Begins at 16 to spare the text by which SQLite knows its files. The file still
             // passes for a database, but the rest of its first page is junk.
             for (std::size_t at = 16; at < PageSize; ++at) bytes[at] = static_cast<char>(at * 7919);
         }},
        {"the header's first 16 bytes zeroed", [](std::string& bytes) { bytes.replace(0, 16, 16, '\0'); }, true},
        {"a bit flipped in the header's text", [](std::string& bytes) { bytes[3] ^= 0x08; }, true},
        {"page 1 zeroed", [&](std::string& bytes) { zeroPage(bytes, 0); }, true},
        {"page 1 written over by another",
         [](std::string& bytes) { bytes.replace(0, PageSize, bytes.substr(PageSize, PageSize)); }, true},
        {"every page but the first zeroed",
         [&](std::string& bytes) {
             for (std::size_t page = 1; page < pages; ++page) zeroPage(bytes, page);
         },
         true},
        {"cut to nothing", [](std::string& bytes) { bytes.clear(); }, true},
        {"the pages of the saved game and its last good copy zeroed",
         [&](std::string& bytes) {
             zeroPage(bytes, gamePage);
             zeroPage(bytes, lastGoodPage);
         },
         true},
        {"a bit of their page type flipped", atGamePages(0, 0x04), true},
        {"a bit of their cell count flipped", atGamePages(4, 0x08), true},
        {"no database at all", [](std::string& bytes) { bytes.assign(3 * PageSize, 'x'); }, true},
    };
    // These bytes hold the page size, the format versions and other settings that SQLite checks or
    // relies on when it opens a file. Flipping with 0xff changes the byte whatever it held.
    for (const int at : {16, 17, 18, 19, 20, 21, 22, 23, 47}) {
        damages.push_back({fmt::format("header byte {} flipped", at), [at](std::string& bytes) { bytes[at] ^= 0xff; }});
    }

    const std::filesystem::path damagedCopy = folder.Path() / "settings-damaged-1.db";
    for (const bool hasCopy : {true, false}) {
        for (const Damage& damage : damages) {
            // Without the copy these cases have nothing left to recover from, so they run only
            // beside it.
            if (damage.needsCopy && !hasCopy) continue;
            SCOPED_TRACE(damage.name + (hasCopy ? ", beside its copy" : ", alone"));
            std::string bytes = written;
            damage.apply(bytes);
            WriteFile(file, bytes);
            // Written anew for each case, because the starts before may have changed the copy.
            if (hasCopy) WriteFile(copy, copied);
            // The first start mends the file and tells the player. The second must find it sound:
            // the same level, no message, and the file set aside still untouched.
            for (int start = 0; start < 2; ++start) {
                Driver game(options);
                game.Wait(1);
                EXPECT_EQ(User().CurrentLevelNumber(), 43);
                EXPECT_EQ(User().UserStats.FirstLogin, firstLogin);
                EXPECT_EQ(game.Shows("kept as settings-damaged-1.db"), start == 0);
                EXPECT_EQ(ReadFile(damagedCopy), bytes);
                EXPECT_THAT(game.log.errors, testing::IsEmpty());
            }
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings-damaged-2.db"));
            // Clears the name for the next case, which expects number 1 again. A log may have been
            // set aside along with the file.
            for (const char* end : {"", "-wal"}) std::filesystem::remove(damagedCopy.string() + end);
            // The round without a copy would otherwise find the one left by the case before.
            std::filesystem::remove(copy);
        }
    }
}

/// A player at level 24 who has been to the background and quit, with the first bytes of the file then lost: only the
/// copy beside it holds the game.
struct DamagedBesideCopy : SettingsFileTest {
    void SetUp() override {
        {
            Driver game(options);
            Become(game, {.level = 24});
            game.Away(60);
        }
        // Read after the block above, when the game has closed the file and everything it wrote is
        // in it.
        damaged = ReadFile(file);
        // The first 16 bytes are the text by which SQLite knows its files. Without them it refuses
        // the file, although the pages behind them are whole.
        damaged.replace(0, 16, 16, '\0');
        WriteFile(file, damaged);
    }

    std::string damaged;
    const std::filesystem::path damagedCopy = folder.Path() / "settings-damaged-1.db";
};

TEST_F(DamagedBesideCopy, AFullDiskLeavesTheFileWhereItIsAndTheNextStartWithRoomMendsIt) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // No file grows past 4 KiB, which the mended one would.
    const rlimit full{4096, limit.rlim_max};
    // A write past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error, as it would on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    {
        Driver game(options);
        game.Wait(1);
        // The limit holds for the whole process, the test's own files included, so it is lifted as
        // soon as the start is over.
        setrlimit(RLIMIT_FSIZE, &limit);
        // The game is played from the copy all the same, even though nothing can be written.
        EXPECT_EQ(User().CurrentLevelNumber(), 24);
        EXPECT_TRUE(game.Shows("Progress Is Not Being Saved"));
        EXPECT_THAT(game.log.errors, ElementsAre(AllOf(HasSubstr("Progress is not being saved"),
                                                       HasSubstr("no mended file can be written"))));
        EXPECT_THAT(game.log.warnings, testing::Each(Not(HasSubstr("in a new file"))));
        // With no mended file to take its place, the damaged one must be neither moved nor written
        // to. The check after the block asks the same once the game has quit, when there was room
        // again.
        EXPECT_EQ(ReadFile(file), damaged);
        EXPECT_FALSE(std::filesystem::exists(damagedCopy));
        game.Tap("Okay");
        EXPECT_FALSE(game.Shows("Progress Is Not Being Saved"));
        game.log.errors.clear();
    }
    EXPECT_EQ(ReadFile(file), damaged);

    Driver game(options);
    game.Wait(1);
    EXPECT_EQ(User().CurrentLevelNumber(), 24);
    EXPECT_TRUE(game.Shows("kept as settings-damaged-1.db"));
    EXPECT_FALSE(game.Shows("Progress Is Not Being Saved"));
    EXPECT_EQ(ReadFile(damagedCopy), damaged);
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(DamagedBesideCopy, OfTwoCopiesOfTheGameStartedAtOnceOnePlaysAndTheOtherIsRefused) {
    const std::vector<std::string> arguments = {"--data-dir", folder.Path().string()};
    // This start mends the damaged file, and the bytes read then serve as the sound file. It also
    // sets the damaged one aside, which is why that is removed next.
    const std::string sound = [&] {
        Driver game(options);
        return ReadFile(file);
    }();
    std::filesystem::remove(damagedCopy);
    const std::string copied = ReadFile(folder.Path() / Settings::CopyName);
    // How two processes meet differs from run to run, hence the many attempts. Every third has a
    // sound file, 8 of the 24, to check that the lock does not depend on mending.
    for (int attempt = 0; attempt < 24; ++attempt) {
        const bool isDamaged = attempt % 3 != 0;
        SCOPED_TRACE(fmt::format("attempt {}, {}", attempt, isDamaged ? "damaged" : "sound"));
        // Takes away every settings file of the last attempt, logs and files set aside among them,
        // so that both processes find the same start.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with("settings")) std::filesystem::remove(entry.path());
        }
        WriteFile(file, isDamaged ? damaged : sound);
        WriteFile(folder.Path() / Settings::CopyName, copied);
        int played = 0;
        {
            ChildDriver first(arguments), second(arguments);
            // Both get their command before either answer is awaited, so that they start side by
            // side and not one after the other.
            for (ChildDriver* game : {&first, &second}) game->Send("look\n");
            for (ChildDriver* game : {&first, &second}) {
                const auto look = game->Answer(std::chrono::seconds(30));
                // A process that gives no answer must have been refused, and its log has to say
                // why.
                if (!look) {
                    EXPECT_THAT(game->Log(), HasSubstr("in use by another copy of the game"));
                    continue;
                }
                ++played;
                // "L" counts from 0, so level 24 is saved as 23.
                EXPECT_EQ((*look)["save"]["L"], 23);
            }
            for (ChildDriver* game : {&first, &second}) game->Finish();
        }
        EXPECT_EQ(played, 1);
        Driver game(options);
        game.Wait(1);
        EXPECT_EQ(User().CurrentLevelNumber(), 24);
        // The process that played has already mended the file, so this third start finds nothing
        // to tell. The file set aside is there once, and only if there was damage.
        EXPECT_FALSE(game.Shows("was damaged"));
        EXPECT_EQ(std::filesystem::exists(damagedCopy), isDamaged);
        if (isDamaged) {
            EXPECT_EQ(ReadFile(damagedCopy), damaged);
        }
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "settings-damaged-2.db"));
    }
}

TEST_F(SettingsFileTest, AnUnreadableSaveGivesWayToTheNewerOfItsLastGoodOneAndTheCopy) {
    const std::filesystem::path copy = folder.Path() / Settings::CopyName;
    std::string copyAt24, copyAt25, lastGoodAt24, lastGoodAt25;
    {
        Driver game(options);
        Become(game, {.level = 24});
        game.Away(60);
        copyAt24 = ReadFile(copy);
        // The end of the level writes the copy anew.
        PlayOn(game, 1);
        ASSERT_EQ(User().CurrentLevelNumber(), 25);
        copyAt25 = ReadFile(copy);
    }
    // The level just finished is in SAVE, but the last good save is the one this run started from,
    // still at level 24.
    lastGoodAt24 = ReadFile(file);
    { Driver game(options); }
    // The start in between did nothing but load level 25, and that made it the last good save.
    lastGoodAt25 = ReadFile(file);

    const struct {
        const char* name;
        const std::string& settings;
        const std::string& copied;
    } cases[] = {
        {"the copy is newer than the last good one", lastGoodAt24, copyAt25},
        {"the last good one is newer than the copy", lastGoodAt25, copyAt24},
    };
    for (const auto& [name, settings, copied] : cases) {
        SCOPED_TRACE(name);
        WriteFile(file, settings);
        WriteFile(copy, copied);
        const std::string unreadable =
            Query(file, "SELECT substr(value, 1, length(value) / 2) FROM settings WHERE key = 'SAVE'").at(0);
        // Cuts the saved game in half through SQL, so the database stays sound and just the JSON
        // can no longer be read. The half is fetched beforehand to compare it with what the game
        // keeps.
        Query(file, "UPDATE settings SET value = substr(value, 1, length(value) / 2) WHERE key = 'SAVE'");
        Driver game(options);
        game.Wait(1);
        // One source holds level 24 and the other 25, the other way round in each case. A fixed
        // preference for either would fail one of the two.
        EXPECT_EQ(User().CurrentLevelNumber(), 25);
        EXPECT_TRUE(game.Shows("The saved game in " + file.string() + " was damaged"));
        EXPECT_TRUE(game.Shows("SAVE.Unreadable1"));
        EXPECT_EQ(Settings::Get().GetText("SAVE.Unreadable1"), unreadable);
        EXPECT_THAT(game.log.errors, ElementsAre(HasSubstr("SAVE.Unreadable1")));
        game.log.errors.clear();
    }
}

/// Run by hand, with --gtest_also_run_disabled_tests: veterans' files that the game wrote, some left with a log by a
/// kill, each damaged once as disks and copies break files and started twice. Prints how many came back at least at the
/// level of their last exit.
TEST(SettingsBulkTrial, DISABLED_DamagedVeteransComeBackAtTheLevelOfTheirLastExit) {
    constexpr std::size_t PageSize = 4096;
    constexpr int DamagesEach = 160;
    Random chance(11);
    std::map<std::string, int> tried, back, kept;
    int veterans = 0;
    // Five levels, each with a clean exit and with a kill, make ten veterans. With 160 damages
    // each, 1600 files are tried.
    for (const int level : {42, 60, 80, 100, 119}) {
        for (const bool isKilled : {false, true}) {
            TemporaryFolder made;
            const std::vector<std::string> arguments = {"--data-dir", made.Path().string()};
            int exitLevel = 0;
            {
                ChildDriver game(arguments);
                game.Send(fmt::format("veteran {} {} {}\nplay 2\naway 60\nlook\n", level, level + 5, level / 3));
                // Four commands were sent, and each gives one answer. The first three are waited
                // for and dropped, since only the look tells the level.
                for (int answer = 0; answer < 3; ++answer) ASSERT_TRUE(game.Answer(std::chrono::minutes(5)));
                const auto look = game.Answer();
                ASSERT_TRUE(look) << game.Log();
                // "L" counts from 0, and the level number shown to a player from 1.
                exitLevel = AsInt((*look)["save"]["L"]) + 1;
                ASSERT_EQ(game.Finish(), 0) << game.Log();
            }
            if (isKilled) {
                ChildDriver game(arguments);
                game.Send("tap Play\nwait 3\nlook\n");
                for (int answer = 0; answer < 3; ++answer) ASSERT_TRUE(game.Answer());
                // The second run ends without closing its database, so its log stays beside the
                // file. The level to reach is still that of the first run's proper exit.
                game.Kill();
            }
            ++veterans;
            std::map<std::string, std::string> files;
            for (const auto& entry : std::filesystem::directory_iterator(made.Path())) {
                // The copy and the log are taken along with the settings file, so that each trial
                // has all that a player's folder would hold.
                if (entry.path().filename().string().starts_with("settings"))
                    files[entry.path().filename().string()] = ReadFile(entry.path());
            }
            const std::string& written = files.at(std::string(Settings::FileName));
            for (int damage = 0; damage < DamagesEach; ++damage) {
                std::string bytes = written;
                const std::size_t pages = std::max<std::size_t>(bytes.size() / PageSize, 1);
                std::string kind;
                // The upper bound is left out, as it is below where pages, bytes and bits are
                // drawn: 0 to 7 are eight kinds, the last of them under default.
                switch (chance.Int(0, 8)) {
                    case 0:
                        kind = "cut anywhere";
                        bytes.resize(chance.Int(0, static_cast<int>(bytes.size())));
                        break;
                    case 1: {
                        kind = "a page zeroed";
                        const std::size_t page = chance.Int(0, static_cast<int>(pages));
                        bytes.replace(page * PageSize, PageSize, PageSize, '\0');
                        break;
                    }
                    case 2: {
                        kind = "a bit flipped";
                        const int at = chance.Int(0, static_cast<int>(bytes.size()));
                        bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance.Int(0, 8)));
                        break;
                    }
                    case 3:
                        kind = "the header zeroed";
                        bytes.replace(0, 100, 100, '\0');
                        break;
                    case 4:
                        kind = "cut to nothing";
                        bytes.clear();
                        break;
                    case 5: {
                        kind = "a bit flipped in the first 100 bytes";
                        const int at = chance.Int(0, 100);
                        bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance.Int(0, 8)));
                        break;
                    }
                    case 6: {
                        kind = "a bit flipped in the saved game's text";
                        const std::size_t found = bytes.rfind(R"(SAVE{"SaveVersion")");
                        const std::size_t end = bytes.find("}}", found);
                        // If the text is not found the file stays whole, and the trial still
                        // counts under this kind.
                        if (found == std::string::npos || end == std::string::npos) break;
                        // The 4 skips the key SAVE, so the flipped bit lies in the JSON text and
                        // not in the key.
                        const std::size_t at = found + 4 + chance.Int(0, static_cast<int>(end - found - 4));
                        bytes[at] = static_cast<char>(bytes[at] ^ (1 << chance.Int(0, 8)));
                        break;
                    }
                    default:
                        kind = "the saved game's pages zeroed";
                        // Dividing and multiplying by the page size rounds down to the start of
                        // the page: 50000 becomes 49152. Both saves in the file are lost this way.
                        for (const char* key : {R"(SAVE{"SaveVersion")", R"(SAVE.LastGood{"SaveVersion")"}) {
                            const std::size_t found = bytes.rfind(key);
                            if (found != std::string::npos)
                                bytes.replace(found / PageSize * PageSize, PageSize, PageSize, '\0');
                        }
                        break;
                }
                TemporaryFolder folder;
                for (const auto& [name, content] : files) WriteFile(folder.Path() / name, content);
                // Written after the others, over the sound file of the same name.
                WriteFile(folder.Path() / Settings::FileName, bytes);
                ++tried[kind];
                bool isBack = true;
                try {
                    for (int start = 0; start < 2; ++start) {
                        Driver game(EngineOptions{.dataFolder = folder.Path()});
                        game.Wait(1);
                        // Both starts have to reach the level, so a rescue that holds for a single
                        // start does not count. A higher level is accepted as well.
                        isBack &= UserState::Instance->CurrentLevelNumber() >= exitLevel;
                    }
                } catch (const std::exception& error) {
                    // A start that throws counts as not back, and the trial goes on with the next
                    // file.
                    isBack = false;
                    std::cout << kind << ": " << error.what() << '\n';
                }
                back[kind] += isBack;
                const std::filesystem::path aside = folder.Path() / "settings-damaged-1.db";
                // With nothing set aside there is nothing to compare, and that counts as kept.
                // Otherwise the file has to match the damaged bytes exactly.
                kept[kind] += !std::filesystem::exists(aside) || ReadFile(aside) == bytes;
            }
        }
    }
    int allTried = 0, allBack = 0, allKept = 0;
    for (const auto& [kind, count] : tried) {
        std::cout << fmt::format("{}: {} of {} back, {} kept byte for byte\n", kind, back[kind], count, kept[kind]);
        allTried += count;
        allBack += back[kind];
        allKept += kept[kind];
    }
    std::cout << fmt::format("{} veterans, {} damaged files: {} back, {} kept\n", veterans, allTried, allBack, allKept);
}

TEST_F(SettingsFileTest, NoDamageStopsAStartFromAFileThatBeginsAsOne) {
    {
        Driver game(options);
        BecomeRegular(game, {.level = 43, .fish = 40, .decorations = 40});
    }
    const std::string written = ReadFile(file);
    // The first 16 bytes stay as they are and only the rest is changed, so SQLite takes the file
    // for one of its own and has to find the damage later.
    const std::string_view header(written.data(), 16);
    Random chance(7);
    for (int attempt = 0; attempt < 30; ++attempt) {
        const std::string bytes = std::string(header) + Mutate(written.substr(header.size()), chance);
        WriteFile(file, bytes);
        // An optional, so that the start can run within the check for exceptions and the game can
        // be closed before its files are removed.
        std::optional<Driver> game;
        ASSERT_NO_THROW(game.emplace(options)) << attempt;
        // The level is not checked, since the damage may have taken the game with it. What counts
        // is that the start succeeds and no exception went unhandled.
        EXPECT_THAT(game->log.errors, testing::Each(Not(HasSubstr("Unhandled exception")))) << attempt;
        game.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            // Neither the copy nor a file set aside may help or number the next attempt.
            if (entry.path().filename().string().starts_with("settings")) std::filesystem::remove(entry.path());
        }
    }
}

}  // namespace
}  // namespace quenzel::test
