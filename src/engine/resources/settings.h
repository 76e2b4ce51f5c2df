#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/service.h"

namespace quenzel {

/// Persistent key-value settings. Changes are readable at once and reach the disk together, at the next `Save`.
class Settings : public Service<Settings> {
public:
    static constexpr std::string_view FileName = "settings.db";

    /// Opens `settings.db` in the folder and keeps other copies of the game out of it. Throws `BadInput` if the folder
    /// cannot be written, is in use, or holds a file of that name that is no settings database. A damaged one is set
    /// aside under a new name, and whatever can still be read from it is carried into a new file.
    explicit Settings(const std::filesystem::path& folder);
    ~Settings();

    bool Has(std::string_view key) const { return values.contains(key); }
    /// The fallback when the key is missing or holds the other kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetText(std::string_view key, std::string value);
    void Remove(std::string_view key);
    void RemoveAll();

    /// Writes all changes in one transaction, which survives the process being killed. A failure, such as a full disk,
    /// is logged once, and the changes are tried again with the next call.
    void Save();
    /// Saves, and waits until the disk has it all.
    void Sync();

    const std::filesystem::path& File() const { return file; }
    /// Where the file was set aside as this run began because it was damaged; empty if it was sound.
    const std::filesystem::path& DamagedCopy() const { return damagedCopy; }

private:
    class Database;
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    void Rescue();

    std::filesystem::path file, damagedCopy;
    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> changed;
    bool failing = false;
};

}  // namespace quenzel
