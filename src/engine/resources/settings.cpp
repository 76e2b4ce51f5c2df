#include "engine/resources/settings.h"

#include <sqlite3.h>
#include <unistd.h>

#include <utility>

#include "base/bad_input.h"
#include "base/log.h"

namespace quenzel {

class Settings::Database {
public:
    explicit Database(std::filesystem::path file) : path(std::move(file)) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        connection.reset(opened);
        Check(result);
        // A file that belongs to someone else is opened for reading only, and would fail later with a vaguer message.
        if (sqlite3_db_readonly(connection.get(), "main") == 1) Check(SQLITE_READONLY);
        // Holding the lock for good is what keeps a second copy of the game out.
        Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        Execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); COMMIT");
        write = Prepare("INSERT OR REPLACE INTO settings VALUES(?, ?)");
        erase = Prepare("DELETE FROM settings WHERE key = ?");
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }
    void Rollback() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    std::map<std::string, Value, std::less<>> ReadAll() {
        std::map<std::string, Value, std::less<>> all;
        const Statement rows = Prepare("SELECT key, value FROM settings");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            const bool isInt = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
            all[Column(rows, 0)] = isInt ? Value(sqlite3_column_int(rows.get(), 1)) : Value(Column(rows, 1));
        }
        return all;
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

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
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
    database = std::make_unique<Database>(folder / "settings.db");
    values = database->ReadAll();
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
