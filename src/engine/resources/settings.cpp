#include "engine/resources/settings.h"

#include <sqlite3.h>
#include <unistd.h>

#include <utility>

#include "base/bad_input.h"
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

}  // namespace

class Settings::Database {
public:
    using Values = std::map<std::string, Value, std::less<>>;

    /// For reading what is left of a damaged file, and nothing else.
    struct ForSalvage {};

    explicit Database(std::filesystem::path file) : path(std::move(file)) {
        Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // A file that belongs to someone else is opened for reading only, and would fail later with a vaguer message.
        if (sqlite3_db_readonly(connection.get(), "main") == 1) Check(SQLITE_READONLY);
        // Holding the lock for good is what keeps a second copy of the game out.
        Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        Execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); COMMIT");
        // Damage that reading alone does not meet, as in the index of keys, would otherwise stop every save.
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (Check(sqlite3_step(check.get())) == SQLITE_ROW && Column(check, 0) != "ok") Check(SQLITE_CORRUPT);
        write = Prepare("INSERT OR REPLACE INTO settings VALUES(?, ?)");
        erase = Prepare("DELETE FROM settings WHERE key = ?");
    }

    Database(std::filesystem::path file, ForSalvage) : path(std::move(file)) { Open(SQLITE_OPEN_READONLY); }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }
    void Rollback() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    Values ReadAll() {
        Values all;
        ReadRows("SELECT key, value FROM settings", all);
        return all;
    }

    /// Adds every row that can be reached round the damage: from either end of the table, and then each of the other
    /// keys that the index of keys still holds.
    void Salvage(Values& all) {
        ReadRowsUntilDamage("SELECT key, value FROM settings ORDER BY rowid", all);
        ReadRowsUntilDamage("SELECT key, value FROM settings ORDER BY rowid DESC", all);
        Values keys;
        ReadRowsUntilDamage("SELECT key, NULL FROM settings ORDER BY key", keys);
        ReadRowsUntilDamage("SELECT key, NULL FROM settings ORDER BY key DESC", keys);
        for (const auto& [key, unused] : keys) {
            if (all.contains(key)) continue;
            try {
                Statement row = Prepare("SELECT key, value FROM settings WHERE key = ?");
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

    void ReadRows(Statement rows, Values& into) {
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            const bool isInt = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
            into[Column(rows, 0)] = isInt ? Value(sqlite3_column_int(rows.get(), 1)) : Value(Column(rows, 1));
        }
    }

    void ReadRows(const char* sql, Values& into) { ReadRows(Prepare(sql), into); }

    /// Keeps the rows that came before the damage.
    void ReadRowsUntilDamage(const char* sql, Values& into) {
        try {
            ReadRows(sql, into);
        } catch (const BadInput&) {
            // The rest lies beyond it.
        }
    }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        if ((result & 0xff) == SQLITE_CORRUPT) throw DamagedFile("{} is damaged", path.string());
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
};

Settings::Settings(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw BadInput("Cannot use the data folder {}: {}", folder.string(), error.message());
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
    try {
        Database(file, Database::ForSalvage{}).Salvage(values);
    } catch (const BadInput&) {
        // Not even that much of it can be read.
    }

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
