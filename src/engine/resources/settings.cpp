#include "engine/resources/settings.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <utility>

#include "base/bad_input.h"
#include "base/files.h"
#include "base/log.h"

namespace quenzel {
namespace {

/// Some of the file's pages hold what no database can.
class DamagedFile : public BadInput {
public:
    using BadInput::BadInput;
};

/// Beside the file, under a name that nothing has yet.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    for (int number = 1;; ++number) {
        std::filesystem::path name = file;
        name.replace_filename(fmt::format("{}-damaged-{}{}", file.stem().string(), number, file.extension().string()));
        if (!std::filesystem::exists(name)) return name;
    }
}

/// How every settings file begins, even one whose other header fields are damaged.
constexpr std::string_view HeaderText{"SQLite format 3\0", 16};

bool BeginsAsDatabase(const std::filesystem::path& file) {
    std::string start(HeaderText.size(), '\0');
    std::ifstream(file, std::ios::binary).read(start.data(), std::ssize(start));
    return start == HeaderText;
}

/// As the settings hold them.
using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// A row of the table with the rowid that the file gave it: a key that is written again gets a higher one.
struct Row {
    std::int64_t rowid;
    Value value;
};
using Rows = std::map<std::string, Row, std::less<>>;

/// Where damage has left two copies of a key, the one that the file wrote last wins.
void Keep(Rows& rows, std::string key, std::int64_t rowid, Value value) {
    const auto [entry, isNew] = rows.try_emplace(std::move(key), Row{rowid, value});
    if (!isNew && rowid > entry->second.rowid) entry->second = {rowid, std::move(value)};
}

Values WithoutRowids(Rows rows) {
    Values values;
    for (auto& [key, row] : rows) values.emplace(key, std::move(row.value));
    return values;
}

/// Reads the rows of the table straight from the leaf pages of the file, whatever its header says and wherever its
/// other pages are missing or damaged: each page is read on its own, and one that holds no rows of the table, or holds
/// junk, gives none. An older copy of a row on a page that the file no longer uses loses to the newer one by its
/// rowid. The log beside the file is not read here. Every offset and length is checked against the bytes there are.
class LeafPages {
public:
    explicit LeafPages(std::string file) : bytes(std::move(file)), budget(PayloadBudget * bytes.size()) {}

    void Read(Rows& into) {
        for (std::size_t number = 1; number <= Count(); ++number) ReadLeaf(number, into);
    }

private:
    /// Every settings file is made with pages of this size and with no bytes reserved at their end.
    static constexpr std::size_t PageSize = 4096;
    static constexpr std::uint8_t TableLeaf = 13;
    static constexpr std::size_t FileHeaderSize = 100;
    /// The rows of a file, and their older copies on pages that it no longer uses, hold less than the file does twice
    /// over; damage that makes cells point at long values again and again is read no further than that.
    static constexpr std::size_t PayloadBudget = 4;

    std::size_t Count() const { return bytes.size() / PageSize; }

    /// Empty where the file holds no such page.
    std::string_view Page(std::uint64_t number) const {
        if (number < 1 || number > Count()) return {};
        return std::string_view(bytes).substr((number - 1) * PageSize, PageSize);
    }

    static std::uint64_t Number(std::string_view from, std::size_t at, std::size_t size) {
        std::uint64_t number = 0;
        for (std::size_t i = 0; i < size; ++i) number = number << 8 | static_cast<std::uint8_t>(from[at + i]);
        return number;
    }

    /// A number of one to nine bytes, seven bits to each but the ninth; false if it runs past the end.
    static bool ReadVarint(std::string_view from, std::size_t& at, std::uint64_t& number) {
        number = 0;
        for (int length = 1; at < from.size(); ++length) {
            const auto byte = static_cast<std::uint8_t>(from[at++]);
            if (length == 9) {
                number = number << 8 | byte;
                return true;
            }
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80) return true;
        }
        return false;
    }

    void ReadLeaf(std::size_t number, Rows& into) {
        const std::string_view page = Page(number);
        const std::size_t header = number == 1 ? FileHeaderSize : 0;
        if (static_cast<std::uint8_t>(page[header]) != TableLeaf) return;
        const std::uint64_t cells = Number(page, header + 3, 2);
        for (std::size_t cell = 0; cell < cells && header + 10 + 2 * cell <= page.size(); ++cell) {
            std::size_t at = Number(page, header + 8 + 2 * cell, 2);
            std::uint64_t length = 0, rowid = 0;
            std::string payload;
            if (!ReadVarint(page, at, length) || !ReadVarint(page, at, rowid)) continue;
            if (length > budget) return;
            budget -= length;
            if (ReadPayload(page, at, length, payload)) ReadRecord(payload, static_cast<std::int64_t>(rowid), into);
        }
    }

    /// The part of the payload on the leaf's own page, and the rest from the chain of pages that it points to.
    bool ReadPayload(std::string_view page, std::size_t at, std::uint64_t length, std::string& payload) const {
        if (length > bytes.size()) return false;
        constexpr std::size_t Most = PageSize - 35, Least = (PageSize - 12) * 32 / 255 - 23;
        std::size_t local = length;
        if (length > Most) {
            local = Least + (length - Least) % (PageSize - 4);
            if (local > Most) local = Least;
        }
        const bool overflows = local < length;
        if (at > page.size() || page.size() - at < local + (overflows ? 4 : 0)) return false;
        payload.assign(page.substr(at, local));
        std::uint64_t next = overflows ? Number(page, at + local, 4) : 0;
        for (std::size_t pages = 0; payload.size() < length; ++pages) {
            const std::string_view overflow = Page(next);
            if (overflow.empty() || pages == Count()) return false;
            next = Number(overflow, 0, 4);
            payload.append(overflow.substr(4, std::min<std::size_t>(PageSize - 4, length - payload.size())));
        }
        return true;
    }

    /// A row of the table is a text key and a whole number or a text; anything else is no such row.
    static void ReadRecord(std::string_view payload, std::int64_t rowid, Rows& into) {
        std::size_t at = 0;
        std::uint64_t headerSize = 0, keyType = 0, valueType = 0;
        if (!ReadVarint(payload, at, headerSize) || !ReadVarint(payload, at, keyType) ||
            !ReadVarint(payload, at, valueType) || at != headerSize)
            return;
        const auto isText = [](std::uint64_t type) { return type >= 13 && type % 2 == 1; };
        if (!isText(keyType) || (keyType - 13) / 2 > payload.size() - at) return;
        const std::string_view key = payload.substr(at, (keyType - 13) / 2);
        const std::string_view value = payload.substr(at + key.size());

        if (key.empty()) return;
        constexpr std::size_t IntSizes[] = {0, 1, 2, 3, 4, 6, 8};
        if (isText(valueType) && (valueType - 13) / 2 == value.size()) {
            Keep(into, std::string(key), rowid, std::string(value));
        } else if ((valueType == 8 || valueType == 9) && value.empty()) {
            Keep(into, std::string(key), rowid, static_cast<int>(valueType - 8));
        } else if (valueType >= 1 && valueType <= 6 && value.size() == IntSizes[valueType]) {
            // Signed, and cut to an int as the library's own reading does.
            const int shift = 64 - 8 * static_cast<int>(value.size());
            const auto number = static_cast<std::int64_t>(Number(value, 0, value.size()) << shift) >> shift;
            Keep(into, std::string(key), rowid, static_cast<int>(number));
        }
    }

    std::string bytes;
    /// Bytes of values that are still to be read.
    std::size_t budget;
};

}  // namespace

class Settings::Database {
public:
    /// For reading what is left of a damaged file, and nothing else.
    struct ForSalvage {};

    explicit Database(std::filesystem::path file) : path(std::move(file)) {
        Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Until the file is known to be sound, closing it leaves it as it was, with its log beside it unread.
        KeepLogOnClose(true);
        // A file that belongs to someone else is opened for reading only, and would fail later with a vaguer message.
        if (sqlite3_db_readonly(connection.get(), "main") == 1) Check(SQLITE_READONLY);
        // From here on the file is ours to use, so a database that refuses it has had its header damaged.
        isDamagedIfRefused = BeginsAsDatabase(path);
        // Holding the lock for good is what keeps a second copy of the game out.
        Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        Execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); COMMIT");
        // Damage that reading alone does not meet, as in the index of keys, would otherwise stop every save.
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (Check(sqlite3_step(check.get())) == SQLITE_ROW && Column(check, 0) != "ok") Check(SQLITE_CORRUPT);
        // A header that forbids writing is only read with the first page.
        if (sqlite3_db_readonly(connection.get(), "main") == 1) Check(SQLITE_READONLY);
        write = Prepare("INSERT OR REPLACE INTO settings VALUES(?, ?)");
        erase = Prepare("DELETE FROM settings WHERE key = ?");
        isDamagedIfRefused = false;
        KeepLogOnClose(false);
    }

    /// Reads the file and the log beside it, even where the header counts more pages than the file has.
    Database(std::filesystem::path file, ForSalvage) : path(std::move(file)) {
        Open(SQLITE_OPEN_READONLY);
        Execute("PRAGMA writable_schema=ON");
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }
    void Rollback() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    Values ReadAll() {
        Rows all;
        ReadRows("SELECT key, value, rowid FROM settings", all);
        return WithoutRowids(std::move(all));
    }

    /// Adds every row that can be reached round the damage: from either end of the table, and then each of the other
    /// keys that the index of keys still holds.
    void Salvage(Rows& all) {
        ReadRowsUntilDamage("SELECT key, value, rowid FROM settings ORDER BY rowid", all);
        ReadRowsUntilDamage("SELECT key, value, rowid FROM settings ORDER BY rowid DESC", all);
        Rows keys;
        ReadRowsUntilDamage("SELECT key, NULL, 0 FROM settings ORDER BY key", keys);
        ReadRowsUntilDamage("SELECT key, NULL, 0 FROM settings ORDER BY key DESC", keys);
        for (const auto& [key, unused] : keys) {
            if (all.contains(key)) continue;
            try {
                Statement row = Prepare("SELECT key, value, rowid FROM settings WHERE key = ?");
                sqlite3_bind_text64(row.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
                ReadRows(std::move(row), all);
            } catch (const BadInput&) {
                // Its row lies in the damage.
            }
        }
    }

    /// No value removes the key.
    void Write(const std::string& key, const Value* value) {
        sqlite3_stmt* statement = (value ? write : erase).get();
        sqlite3_reset(statement);
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (const auto* text = std::get_if<std::string>(value)) {
            sqlite3_bind_text64(statement, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else if (value) {
            sqlite3_bind_int(statement, 2, std::get<int>(*value));
        }
        Check(sqlite3_step(statement));
    }

private:
    struct Closer {
        void operator()(sqlite3* handle) const { sqlite3_close(handle); }
        void operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Open(int flags) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(result);
    }

    void KeepLogOnClose(bool keep) {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
    }

    /// Of a key, a value and a rowid.
    void ReadRows(Statement rows, Rows& into) {
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            const bool isInt = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
            Keep(into, Column(rows, 0), sqlite3_column_int64(rows.get(), 2),
                 isInt ? Value(sqlite3_column_int(rows.get(), 1)) : Value(Column(rows, 1)));
        }
    }

    void ReadRows(const char* sql, Rows& into) { ReadRows(Prepare(sql), into); }

    /// Keeps the rows that came before the damage.
    void ReadRowsUntilDamage(const char* sql, Rows& into) {
        try {
            ReadRows(sql, into);
        } catch (const BadInput&) {
            // The rest lies beyond it.
        }
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const int code = result & 0xff;
        const bool isRefused = code == SQLITE_NOTADB || code == SQLITE_READONLY || code == SQLITE_ERROR;
        if (code == SQLITE_CORRUPT || (isRefused && isDamagedIfRefused))
            throw DamagedFile("{} is damaged", path.string());
        if (result == SQLITE_BUSY) throw BadInput("{} is in use by another copy of the game", path.string());
        if (result == SQLITE_READONLY) throw BadInput("{} cannot be written", path.string());
        if (result == SQLITE_CANTOPEN) throw BadInput("{} can be neither opened nor made", path.string());
        throw BadInput("Cannot use {}: {}", path.string(), sqlite3_errstr(result));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    static std::string Column(const Statement& row, int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), index)) : std::string();
    }

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> connection;
    Statement write, erase;
    bool isDamagedIfRefused = false;
};

Settings::Settings(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw BadInput("The data folder {} cannot be made{}", folder.string(),
                       error == std::errc::no_such_file_or_directory ? "" : ": " + error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw BadInput("The data folder {} cannot be written", folder.string());
    file = folder / FileName;
    try {
        database = std::make_unique<Database>(file);
        values = database->ReadAll();
    } catch (const DamagedFile&) {
        Rescue();
    }
}

/// Nothing is lost that can still be read, and the damaged file stays as it was for anyone who can mend it.
void Settings::Rescue() {
    database.reset();
    Rows rows;
    try {
        // The pages first: where the library reads the same row from a damaged header's wrong figures, theirs stands.
        LeafPages(ReadFile(file)).Read(rows);
        Database(file, Database::ForSalvage{}).Salvage(rows);
    } catch (const BadInput&) {
        // Not even that much of it can be read.
    }
    values = WithoutRowids(std::move(rows));

    // The log of the last changes goes with the file, and the index of that log, which no connection needs now, goes.
    const std::filesystem::path log = file.string() + "-wal";
    std::error_code error;
    std::filesystem::remove(file.string() + "-shm", error);
    if (std::filesystem::exists(log) && std::filesystem::file_size(log, error) == 0)
        std::filesystem::remove(log, error);
    damagedCopy = FreeDamagedName(file);
    for (const std::filesystem::path& from : {file, log}) {
        if (!std::filesystem::exists(from)) continue;
        std::filesystem::rename(from, from.string().replace(0, file.string().size(), damagedCopy.string()), error);
        if (error) throw BadInput("{} is damaged and cannot be set aside: {}", from.string(), error.message());
    }
    Log::Warning("{} was damaged. It is kept as {}, and the {} settings that could be read from it are in a new file",
                 file.string(), damagedCopy.string(), values.size());

    database = std::make_unique<Database>(file);
    for (const auto& [key, value] : values) changed.insert(key);
    Save();
}

Settings::~Settings() {
    Save();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    const int* value = found != values.end() ? std::get_if<int>(&found->second) : nullptr;
    return value ? *value : fallback;
}

std::string Settings::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const auto* value = found != values.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value ? *value : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Settings::SetText(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void Settings::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    changed.emplace(key);
}

void Settings::Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void Settings::RemoveAll() {
    for (const auto& [key, value] : std::exchange(values, {})) changed.insert(key);
}

void Settings::Save() {
    if (changed.empty()) return;
    try {
        database->Execute("BEGIN");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            database->Write(key, found != values.end() ? &found->second : nullptr);
        }
        database->Execute("COMMIT");
        changed.clear();
        failing = false;
    } catch (const BadInput& error) {
        database->Rollback();
        if (!std::exchange(failing, true)) Log::Error("Progress is not being saved. {}", error.what());
    }
}

void Settings::Sync() {
    Save();
    try {
        database->Execute("PRAGMA wal_checkpoint(FULL)");
    } catch (const BadInput& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace quenzel
