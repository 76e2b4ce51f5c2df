#include "engine/resources/settings.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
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

using Value = Settings::Value;
using Row = Settings::Row;
using Rows = Settings::Rows;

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

/// Where damage has left two copies of a key, the one that the file wrote last wins.
void Keep(Rows& rows, std::string key, std::int64_t order, Value value) {
    const auto [entry, isNew] = rows.try_emplace(std::move(key), Row{order, value});
    if (!isNew && order > entry->second.order) entry->second = {order, std::move(value)};
}

/// The game names its settings in plain letters, figures and signs; damage that makes a key of anything else, or of
/// nothing, makes no setting.
void DropJunkKeys(Rows& rows) {
    std::erase_if(rows, [](const auto& entry) {
        const std::string& key = entry.first;
        return key.empty() || std::ranges::any_of(key, [](char c) { return c < ' ' || c > '~'; });
    });
}

/// Opens the file, or throws `BadInput` naming it.
int OpenOrThrow(const std::filesystem::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) throw BadInput("Cannot open {}: {}", path.string(), std::strerror(errno));
    return descriptor;
}

/// Waits until the disk has the file, or the names in the folder.
void SyncToDisk(const std::filesystem::path& path, bool isFolder) {
    const int descriptor = OpenOrThrow(path, isFolder ? O_RDONLY | O_DIRECTORY : O_RDONLY);
    const int result = fsync(descriptor);
    close(descriptor);
    if (result != 0) throw BadInput("Cannot write {} to the disk: {}", path.string(), std::strerror(errno));
}

void RemoveWithItsLog(const std::filesystem::path& path) {
    std::error_code error;
    for (const char* end : {"", "-journal", "-wal", "-shm"}) std::filesystem::remove(path.string() + end, error);
}

/// Reads the rows of the table straight from the leaf pages of the file, whatever its header says and wherever its
/// other pages are missing or damaged: each page is read on its own, a page at a time, and one that holds no rows of
/// the table, or holds junk, gives none. An older copy of a row on a page that the file no longer uses loses to the
/// newer one by its rowid. The log beside the file is not read here. Every offset and length is checked against the
/// bytes there are, and a cell whose record does not add up to its length is passed over before its value is read.
class LeafPages {
public:
    explicit LeafPages(const std::filesystem::path& path) : descriptor(OpenOrThrow(path, O_RDONLY)) {
        struct stat status {};
        fstat(descriptor, &status);
        size = static_cast<std::uint64_t>(std::max<off_t>(status.st_size, 0));
    }
    ~LeafPages() { close(descriptor); }
    LeafPages(const LeafPages&) = delete;
    LeafPages& operator=(const LeafPages&) = delete;

    void Read(Rows& into) {
        std::string first(FileHeaderSize, '\0');
        const bool hasHeader = Load(0, FileHeaderSize, first);
        const std::uint32_t size = hasHeader ? Number(first, 16, 2) : 0;
        const std::size_t stated = size == 1 ? 65536 : size;
        const std::size_t reserved = hasHeader ? static_cast<std::uint8_t>(first[20]) : 0;
        const bool isValid =
            stated >= 512 && stated <= 65536 && (stated & (stated - 1)) == 0 && stated - reserved >= 480;
        // The game's files have pages of the usual size, and a damaged header may say otherwise: where the two
        // readings differ, the one that gives more rows stands, and the other adds the keys that it lacks.
        Rows stating, usual;
        if (isValid) ReadAll(stated, stated - reserved, stating);
        if (!isValid || stated != UsualPageSize || reserved != 0) ReadAll(UsualPageSize, UsualPageSize, usual);
        if (usual.size() > stating.size()) std::swap(usual, stating);
        for (auto& [key, row] : stating) Keep(into, key, row.order, std::move(row.value));
        for (auto& [key, row] : usual) into.try_emplace(key, std::move(row));
    }

private:
    static constexpr std::size_t UsualPageSize = 4096;
    static constexpr std::uint8_t TableLeaf = 13;
    static constexpr std::size_t FileHeaderSize = 100;
    /// The rows on one page, and their older copies on pages that the file no longer uses, hold no more than the file
    /// does; nor do all of them together hold more than this many times over. Damage that makes cells point at long
    /// values again and again is read no further than that.
    static constexpr std::uint64_t FileAllowance = 16;

    void ReadAll(std::size_t pageBytes, std::size_t usableBytes, Rows& into) {
        pageSize = pageBytes;
        usable = usableBytes;
        allowance = FileAllowance * size;
        for (std::uint64_t number = 1; number <= Count(); ++number) ReadLeaf(number, into);
    }

    std::uint64_t Count() const { return size / pageSize; }

    bool Load(std::uint64_t at, std::size_t length, std::string& into) const {
        into.resize(length);
        std::size_t done = 0;
        while (done < length) {
            const ssize_t got = pread(descriptor, into.data() + done, length - done, static_cast<off_t>(at + done));
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    /// False where the file holds no such page.
    bool LoadPage(std::uint64_t number, std::string& into) const {
        return number >= 1 && number <= Count() && Load((number - 1) * pageSize, pageSize, into);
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

    static bool IsText(std::uint64_t type) { return type >= 13 && type % 2 == 1; }

    /// The bytes that a value of the type takes, or none for a type that no row of the table holds.
    static std::optional<std::uint64_t> ValueSize(std::uint64_t type) {
        constexpr std::uint64_t IntSizes[] = {0, 1, 2, 3, 4, 6, 8};
        if (IsText(type)) return (type - 13) / 2;
        if (type >= 1 && type <= 6) return IntSizes[type];
        if (type == 8 || type == 9) return 0;
        return std::nullopt;
    }

    /// The record's header, from the bytes of it on the leaf's own page: a text key and a whole number or a text,
    /// which with the header add up to the payload's length.
    static bool AddsUp(std::string_view local, std::uint64_t length) {
        std::size_t at = 0;
        std::uint64_t headerSize = 0, keyType = 0, valueType = 0;
        if (!ReadVarint(local, at, headerSize) || !ReadVarint(local, at, keyType) ||
            !ReadVarint(local, at, valueType) || at != headerSize || !IsText(keyType) || keyType == 13)
            return false;
        const auto valueSize = ValueSize(valueType);
        return valueSize && headerSize + (keyType - 13) / 2 + *valueSize == length;
    }

    void ReadLeaf(std::uint64_t number, Rows& into) {
        if (!LoadPage(number, page)) return;
        const std::size_t header = number == 1 ? FileHeaderSize : 0;
        if (static_cast<std::uint8_t>(page[header]) != TableLeaf) return;
        std::uint64_t pageAllowance = size;
        const std::uint64_t cells = Number(page, header + 3, 2);
        for (std::size_t cell = 0; cell < cells && header + 10 + 2 * cell <= usable; ++cell) {
            std::size_t at = Number(page, header + 8 + 2 * cell, 2);
            std::uint64_t length = 0, rowid = 0;
            const std::string_view bytes(page.data(), usable);
            if (!ReadVarint(bytes, at, length) || !ReadVarint(bytes, at, rowid)) continue;
            const std::size_t local = LocalSize(length);
            if (at > usable || usable - at < local + (local < length ? 4 : 0)) continue;
            if (!AddsUp(bytes.substr(at, local), length)) continue;
            if (length > pageAllowance || length > allowance) continue;
            pageAllowance -= length;
            allowance -= length;
            if (ReadPayload(bytes, at, local, length)) ReadRecord(payload, static_cast<std::int64_t>(rowid), into);
        }
    }

    /// The bytes of a payload of that length that lie on the leaf's own page.
    std::size_t LocalSize(std::uint64_t length) const {
        const std::size_t most = usable - 35, least = (usable - 12) * 32 / 255 - 23;
        if (length <= most) return length;
        const std::size_t local = least + (length - least) % (usable - 4);
        return local > most ? least : local;
    }

    /// The part of the payload on the leaf's own page, and the rest from the chain of pages that it points to.
    bool ReadPayload(std::string_view cells, std::size_t at, std::size_t local, std::uint64_t length) {
        payload.assign(cells.substr(at, local));
        std::uint64_t next = local < length ? Number(cells, at + local, 4) : 0;
        for (std::uint64_t pages = 0; payload.size() < length; ++pages) {
            if (pages == Count() || !LoadPage(next, overflow)) return false;
            next = Number(overflow, 0, 4);
            payload.append(
                std::string_view(overflow).substr(4, std::min<std::uint64_t>(usable - 4, length - payload.size())));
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
        if (!IsText(keyType) || (keyType - 13) / 2 > payload.size() - at) return;
        const std::string_view key = payload.substr(at, (keyType - 13) / 2);
        const std::string_view value = payload.substr(at + key.size());

        if (key.empty()) return;
        if (IsText(valueType) && (valueType - 13) / 2 == value.size()) {
            Keep(into, std::string(key), rowid, std::string(value));
        } else if ((valueType == 8 || valueType == 9) && value.empty()) {
            Keep(into, std::string(key), rowid, static_cast<int>(valueType - 8));
        } else if (valueType >= 1 && valueType <= 6 && value.size() == ValueSize(valueType)) {
            // Signed, and cut to an int as the library's own reading does.
            const int shift = 64 - 8 * static_cast<int>(value.size());
            const auto number = static_cast<std::int64_t>(Number(value, 0, value.size()) << shift) >> shift;
            Keep(into, std::string(key), rowid, static_cast<int>(number));
        }
    }

    int descriptor;
    std::uint64_t size = 0;
    std::size_t pageSize = UsualPageSize, usable = UsualPageSize;
    /// Bytes of values that are still to be read in the whole file.
    std::uint64_t allowance = 0;
    std::string page, overflow, payload;
};

}  // namespace

class Settings::Database {
public:
    /// For reading what is left of a damaged file, and nothing else.
    struct ForSalvage {};
    /// For reading the copy, and nothing else.
    struct ForCopy {};
    /// A file made whole in one go, which is on the disk once it is closed.
    struct ForNewFile {};

    /// `isDamagedIfRefused`: a file that the library refuses is damaged, even where it does not begin as a database.
    Database(std::filesystem::path file, bool isDamagedIfRefused) : path(std::move(file)) {
        // The library would take a log that it may not write for damage.
        for (const char* end : {"-wal", "-shm"}) {
            const std::filesystem::path log = path.string() + end;
            if (!std::filesystem::exists(log)) continue;
            const int descriptor = open(log.c_str(), O_RDWR | O_CLOEXEC);
            if (descriptor < 0) throw BadInput("{} cannot be written", log.string());
            close(descriptor);
        }
        Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Until the file is known to be sound, closing it leaves it as it was, with its log beside it unread.
        KeepLogOnClose(true);
        // A file that belongs to someone else is opened for reading only, and would fail later with a vaguer message.
        if (sqlite3_db_readonly(connection.get(), "main") == 1) Check(SQLITE_READONLY);
        // From here on the file is ours to use, so a database that refuses it has had its header damaged.
        this->isDamagedIfRefused = isDamagedIfRefused || BeginsAsDatabase(path);
        // Holding the lock for good is what keeps a second copy of the game out.
        Execute("PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
        Execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value); COMMIT");
        // Damage that reading alone does not meet, as in the index of keys, would otherwise stop every save.
        CheckWhole();
        // A header that forbids writing is only read with the first page.
        if (sqlite3_db_readonly(connection.get(), "main") == 1) Check(SQLITE_READONLY);
        PrepareWrites();
        this->isDamagedIfRefused = false;
        KeepLogOnClose(false);
    }

    /// Reads the file and the log beside it, even where the header counts more pages than the file has.
    Database(std::filesystem::path file, ForSalvage) : path(std::move(file)) {
        Open(SQLITE_OPEN_READONLY);
        Execute("PRAGMA writable_schema=ON");
    }

    Database(std::filesystem::path file, ForCopy) : path(std::move(file)), isDamagedIfRefused(true) {
        Open(SQLITE_OPEN_READONLY);
        CheckWhole();
    }

    Database(std::filesystem::path file, ForNewFile) : path(std::move(file)), isDamagedIfRefused(true) {
        Open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Execute("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL");
        Execute("CREATE TABLE settings(key TEXT PRIMARY KEY, value)");
        PrepareWrites();
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }
    void Rollback() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

    Rows ReadAll() {
        Rows all;
        ReadRows("SELECT key, value, rowid FROM settings", all);
        return all;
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

    /// No row removes the key.
    void Write(const std::string& key, const Row* row) {
        sqlite3_stmt* statement = (row ? write : erase).get();
        sqlite3_reset(statement);
        sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (row) sqlite3_bind_int64(statement, 3, row->order);
        if (const auto* text = row ? std::get_if<std::string>(&row->value) : nullptr) {
            sqlite3_bind_text64(statement, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        } else if (row) {
            sqlite3_bind_int(statement, 2, std::get<int>(row->value));
        }
        Check(sqlite3_step(statement));
    }

    /// Each page of this one into the other, which then keeps no log beside it.
    void CopyInto(Database& other) {
        sqlite3_backup* backup = sqlite3_backup_init(other.connection.get(), "main", connection.get(), "main");
        if (!backup) other.Check(sqlite3_errcode(other.connection.get()));
        const int stepped = sqlite3_backup_step(backup, -1);
        other.Check(sqlite3_backup_finish(backup));
        if (stepped != SQLITE_DONE) other.Check(stepped);
        other.Execute("PRAGMA journal_mode=DELETE");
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

    void CheckWhole() {
        const Statement check = Prepare("PRAGMA integrity_check(1)");
        if (Check(sqlite3_step(check.get())) == SQLITE_ROW && Column(check, 0) != "ok") Check(SQLITE_CORRUPT);
    }

    void PrepareWrites() {
        // Each row keeps the place of its write, which a copy and a mended file keep too.
        write = Prepare("INSERT OR REPLACE INTO settings(key, value, rowid) VALUES(?, ?, ?)");
        erase = Prepare("DELETE FROM settings WHERE key = ?");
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

/// Held by the copy of the game that uses the folder, from before its file is opened until it is done with it, so that
/// a second copy never meets the file halfway through being mended.
class Settings::FolderLock {
public:
    FolderLock(const std::filesystem::path& folder, const std::filesystem::path& file)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Where a folder cannot be locked, the file's own lock still keeps a second copy out.
        if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(descriptor);
        throw BadInput("{} is in use by another copy of the game", file.string());
    }
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor;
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
    copy = folder / CopyName;
    lock = std::make_unique<FolderLock>(folder, file);
    // Beside its copy, a file is surely the game's, and one that is no settings database was one once. One that is
    // missing or empty there was lost, and is made again from the copy as a damaged one is.
    const bool hasCopy = std::filesystem::exists(copy);
    try {
        if (hasCopy && (!std::filesystem::exists(file) || std::filesystem::file_size(file, error) == 0))
            throw DamagedFile("{} is lost", file.string());
        database = std::make_unique<Database>(file, hasCopy);
        values = database->ReadAll();
    } catch (const DamagedFile&) {
        Rescue();
    }
    for (const auto& [key, row] : values) lastOrder = std::max(lastOrder, row.order);
}

/// Nothing is lost that the file or its copy can still give, and the damaged file stays as it was for anyone who can
/// mend it. It stays where it is until the mended one is whole on the disk.
void Settings::Rescue() {
    database.reset();
    Rows rows;
    try {
        // The pages first: where the library reads the same row from a damaged header's wrong figures, theirs stands.
        LeafPages(file).Read(rows);
        Database(file, Database::ForSalvage{}).Salvage(rows);
    } catch (const BadInput&) {
        // Not even that much of it can be read.
    }
    DropJunkKeys(rows);
    std::size_t fromCopy = 0;
    // The copy gives every key that the file lost, and any that it holds in a later write than the file still gives.
    for (const auto& [key, row] : CopyRows()) {
        if (!rows.contains(key)) ++fromCopy;
        Keep(rows, key, row.order, row.value);
    }
    // A place among the writes that two keys claim, as an older copy of a removed key can, goes to one of them.
    std::int64_t last = 0;
    for (const auto& [key, row] : rows) last = std::max(last, row.order);
    std::set<std::int64_t> taken;
    for (auto& [key, row] : rows) {
        if (!taken.insert(row.order).second) row.order = ++last;
    }
    values = std::move(rows);

    // The index of the log, which no connection needs now, goes.
    const std::filesystem::path log = file.string() + "-wal", mended = file.string() + "-new";
    std::error_code error;
    std::filesystem::remove(file.string() + "-shm", error);
    if (std::filesystem::exists(log) && std::filesystem::file_size(log, error) == 0)
        std::filesystem::remove(log, error);
    try {
        RemoveWithItsLog(mended);
        {
            Database made(mended, Database::ForNewFile{});
            made.Execute("BEGIN");
            for (const auto& [key, row] : values) made.Write(key, &row);
            made.Execute("COMMIT");
        }
        SyncToDisk(mended, false);
    } catch (const BadInput& error) {
        RemoveWithItsLog(mended);
        failing = true;
        Log::Error(
            "Progress is not being saved. {} is damaged, and no mended file can be written beside it: {}. It "
            "is left as it was, and the game plays on from the {} settings that it and {} still give",
            file.string(), error.what(), values.size(), copy.filename().string());
        return;
    }

    // The damaged file keeps its name until the mended one takes it, so that a kill on the way leaves one or the
    // other there. The log of the last changes goes with it first, for it would be read into the mended one.
    const bool isMissing = !std::filesystem::exists(file);
    damagedCopy = FreeDamagedName(file);
    const auto setAside = [&](const std::filesystem::path& from) {
        if (!std::filesystem::exists(from)) return;
        std::filesystem::rename(from, from.string().replace(0, file.string().size(), damagedCopy.string()), error);
        if (error) throw BadInput("{} is damaged and cannot be set aside: {}", from.string(), error.message());
    };
    std::filesystem::create_hard_link(file, damagedCopy, error);
    if (error) setAside(file);
    setAside(log);
    std::filesystem::rename(mended, file, error);
    if (error)
        throw BadInput("{} cannot be put in the place of {}: {}", mended.string(), file.string(), error.message());
    try {
        SyncToDisk(file.parent_path(), true);
    } catch (const BadInput& error) {
        Log::Warning("{}", error.what());
    }
    if (isMissing) {
        // Nothing is kept that the player could be told of.
        Log::Warning("{} was missing, and the {} settings of {} are in a new file", file.string(), fromCopy,
                     copy.filename().string());
        damagedCopy.clear();
    } else {
        Log::Warning(
            "{} was damaged. It is kept as {}, and the {} settings that could be read from it, with {} more "
            "from {}, are in a new file",
            file.string(), damagedCopy.string(), values.size() - fromCopy, fromCopy, copy.filename().string());
    }
    database = std::make_unique<Database>(file, true);
}

const Settings::Rows& Settings::CopyRows() {
    if (copyRows) return *copyRows;
    copyRows.emplace();
    if (!std::filesystem::exists(copy)) return *copyRows;
    try {
        *copyRows = Database(copy, Database::ForCopy{}).ReadAll();
    } catch (const BadInput&) {
        // It is just another settings file, read round its damage as any other.
        copyRows->clear();
        try {
            LeafPages(copy).Read(*copyRows);
        } catch (const BadInput&) {
            // Not even that much of it can be read.
        }
    }
    DropJunkKeys(*copyRows);
    return *copyRows;
}

std::vector<std::string> Settings::Latest(std::initializer_list<std::string_view> keys) {
    std::vector<std::pair<std::int64_t, std::string>> found;
    const auto add = [&found](const Rows& rows, std::string_view key) {
        const auto at = rows.find(key);
        if (at == rows.end()) return;
        const auto* text = std::get_if<std::string>(&at->second.value);
        found.emplace_back(at->second.order, text ? *text : std::to_string(std::get<int>(at->second.value)));
    };
    for (const std::string_view key : keys) {
        add(values, key);
        add(CopyRows(), key);
    }
    std::ranges::stable_sort(found, std::ranges::greater{}, &decltype(found)::value_type::first);
    std::vector<std::string> texts;
    for (auto& [order, text] : found) {
        if (std::ranges::find(texts, text) == texts.end()) texts.push_back(std::move(text));
    }
    return texts;
}

Settings::~Settings() {
    Sync();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto found = values.find(key);
    const int* value = found != values.end() ? std::get_if<int>(&found->second.value) : nullptr;
    return value ? *value : fallback;
}

std::string Settings::GetText(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    const auto* value = found != values.end() ? std::get_if<std::string>(&found->second.value) : nullptr;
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
    if (!isNew && entry->second.value == value) return;
    entry->second = {++lastOrder, std::move(value)};
    changed.emplace(key);
}

void Settings::Remove(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void Settings::RemoveAll() {
    for (const auto& [key, value] : std::exchange(values, {})) changed.insert(key);
}

void Settings::Save() {
    if (changed.empty() || !database) return;
    try {
        database->Execute("BEGIN");
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            database->Write(key, found != values.end() ? &found->second : nullptr);
        }
        database->Execute("COMMIT");
        changed.clear();
        failing = false;
        isCopyStale = true;
    } catch (const BadInput& error) {
        database->Rollback();
        if (!std::exchange(failing, true)) Log::Error("Progress is not being saved. {}", error.what());
    }
}

void Settings::Sync() {
    Save();
    if (!IsSaving()) return;
    try {
        database->Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const BadInput& error) {
        Log::Warning("{}", error.what());
    }
    if (isCopyStale) WriteCopy();
}

/// Made aside and put in place of the last one only once it is whole on the disk, so that a kill or a full disk
/// halfway through leaves the last one as it was.
void Settings::WriteCopy() {
    const std::filesystem::path made = copy.string() + "-new";
    try {
        RemoveWithItsLog(made);
        {
            Database into(made, Database::ForNewFile{});
            database->CopyInto(into);
        }
        SyncToDisk(made, false);
        std::error_code error;
        std::filesystem::rename(made, copy, error);
        if (error) throw BadInput("Cannot put {} in place: {}", made.string(), error.message());
        SyncToDisk(copy.parent_path(), true);
        isCopyStale = isCopyFailing = false;
    } catch (const BadInput& error) {
        RemoveWithItsLog(made);
        if (!std::exchange(isCopyFailing, true))
            Log::Warning("The copy of the settings, {}, cannot be written: {}", copy.string(), error.what());
    }
}

}  // namespace quenzel
