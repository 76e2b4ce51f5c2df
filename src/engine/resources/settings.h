#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/service.h"

namespace quenzel {

/// Persistent key-value settings. Changes are readable at once and reach the disk together, at the next `Save`.
class Settings : public Service<Settings> {
public:
    static constexpr std::string_view FileName = "settings.db";
    /// A whole copy of the settings as they were at the last `Sync`, from which a damaged file is mended.
    static constexpr std::string_view CopyName = "settings-copy.db";

    /// Opens `settings.db` in the folder and keeps other copies of the game out of it. Throws `BadInput` if the folder
    /// or the file's log cannot be written, is in use, or holds a file of that name that is no settings database and
    /// no copy beside it. A damaged one is mended from what it still holds and from the copy: the new file takes its
    /// place only once it is whole on the disk, and the damaged one is then set aside under a new name. Where the new
    /// one cannot be written, the game plays on from what was read and nothing is saved (`IsSaving`).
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

    /// The texts that the keys hold now and held in the copy, the one written last first, each text once.
    std::vector<std::string> Latest(std::initializer_list<std::string_view> keys);

    /// Writes all changes in one transaction, which survives the process being killed. A failure, such as a full disk,
    /// is logged once, and the changes are tried again with the next call.
    void Save();
    /// Saves, waits until the disk has it all, and writes the copy anew. The log beside the file is emptied into it.
    void Sync();
    /// False while changes cannot reach the disk.
    bool IsSaving() const { return database && !failing; }

    const std::filesystem::path& File() const { return file; }
    /// Where the file was set aside as this run began because it was damaged; empty if it was sound.
    const std::filesystem::path& DamagedCopy() const { return damagedCopy; }

    using Value = std::variant<int, std::string>;
    /// A value with the place of its write among all writes to the file: a later one has a higher number.
    struct Row {
        std::int64_t order;
        Value value;
    };
    using Rows = std::map<std::string, Row, std::less<>>;

private:
    class Database;
    class FolderLock;

    void Set(std::string_view key, Value value);
    void Rescue();
    void WriteCopy();
    const Rows& CopyRows();

    std::filesystem::path file, copy, damagedCopy;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    Rows values;
    std::optional<Rows> copyRows;
    std::set<std::string> changed;
    std::int64_t lastOrder = 0;
    bool failing = false, isCopyStale = true, isCopyFailing = false;
};

}  // namespace quenzel
