#include "Storage/PrefsStore.h"

#include "Core/Log.h"
#include "Storage/DataPaths.h"

#include <sqlite3.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

std::unique_ptr<PrefsStore>& DefaultStore()
{
    static std::unique_ptr<PrefsStore> store;
    return store;
}

constexpr int BUSY_TIMEOUT_MS = 2000;

// Narrows a file an older build left readable by others to its owner.
void NarrowToOwner(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return;
    if (::chmod(file.c_str(), info.st_mode & (S_IRUSR | S_IWUSR)) == 0)
        Log::Info("preferences store was readable by others; made owner-only: " + file.string());
}

// The store holds the player's server ids in the clear: only its owner may
// read it, as the storage key beside it. A new file is made so before SQLite
// opens it (its journal takes the file's mode); one an older build left
// readable by others is narrowed.
void MakeOwnerOnly(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno == EEXIST)
        NarrowToOwner(file);
}

// The file is not a database, or its pages do not hold together.
bool Damaged(int code)
{
    return (code & 0xFF) == SQLITE_CORRUPT || (code & 0xFF) == SQLITE_NOTADB;
}

struct SalvagedRow {
    std::string key;
    int type = SQLITE_NULL;
    std::string text;
    std::int64_t integer = 0;
    double real = 0.0;
};

// The rows a damaged file still gives, in key order, up to the first that
// does not read. A read that fails for another reason than the damage (an I/O
// error, no memory) throws: the rows it would have given are not lost for it.
std::vector<SalvagedRow> Salvage(const std::filesystem::path& file)
{
    std::vector<SalvagedRow> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt);
        if (rc != SQLITE_ROW)
            break;
        SalvagedRow row;
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        row.type = sqlite3_column_type(stmt, 1);
        if (!key)
            continue;
        row.key.assign(key, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
        if (row.type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            row.text.assign(text ? text : "", text ? static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)) : 0);
        } else if (row.type == SQLITE_INTEGER) {
            row.integer = sqlite3_column_int64(stmt, 1);
        } else if (row.type == SQLITE_FLOAT) {
            row.real = sqlite3_column_double(stmt, 1);
        } else {
            continue;
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    // A damaged table or schema that refuses the query gives what it gave;
    // SQLITE_ERROR is a schema too damaged to name the table.
    if (rc != SQLITE_DONE && rc != SQLITE_ERROR && !Damaged(rc))
        throw PrefsException("cannot read the damaged preferences store '" + file.string() + "': " + sqlite3_errstr(rc),
                             rc);
    return rows;
}

} // namespace

PrefsException::PrefsException(const std::string& message, int code)
    : std::runtime_error(message)
    , _code(code)
{
}

bool PrefsException::IsDiskFull() const { return (_code & 0xFF) == SQLITE_FULL; }

// A prepared statement that is finalised whatever happens.
class PrefsStore::Statement {
public:
    Statement(const PrefsStore& store, const char* sql)
        : _store(store)
    {
        int rc = sqlite3_prepare_v2(store._db, sql, -1, &_stmt, nullptr);
        if (rc != SQLITE_OK)
            store.Fail("prepare", rc);
    }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindText(int index, std::string_view text)
    {
        Check(sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    void BindInt(int index, std::int64_t value) { Check(sqlite3_bind_int64(_stmt, index, value)); }
    void BindReal(int index, double value) { Check(sqlite3_bind_double(_stmt, index, value)); }

    // True while there is a row.
    bool Step()
    {
        int rc = sqlite3_step(_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        _store.Fail("step", rc);
    }

    sqlite3_stmt* Get() const { return _stmt; }

private:
    void Check(int rc)
    {
        if (rc != SQLITE_OK)
            _store.Fail("bind", rc);
    }

    const PrefsStore& _store;
    sqlite3_stmt* _stmt = nullptr;
};

PrefsStore::PrefsStore(const std::filesystem::path& file)
    : _file(file)
{
    std::error_code ec;
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path(), ec);
    try {
        Open();
    } catch (const PrefsException& error) {
        if (!Damaged(error.Code()))
            throw;
        // Failing at every start would lock the player out for good: the
        // damaged file is kept for whoever can mend it, and the store starts
        // again on what can still be read of it.
        const std::vector<SalvagedRow> rows = Salvage(_file);
        // The new store is built beside and renamed over the damaged one only
        // when whole: a full disk or a crash on the way leaves the damaged file
        // in place to be read again, never an empty store that starts afresh.
        const std::filesystem::path rebuilt = _file.string() + ".rebuilt";
        const auto removeRebuilt = [&rebuilt] {
            std::error_code ignored;
            std::filesystem::remove(rebuilt, ignored);
            std::filesystem::remove(rebuilt.string() + "-journal", ignored);
        };
        removeRebuilt();
        try {
            PrefsStore fresh(rebuilt);
            fresh.InTransaction([&] {
                for (const SalvagedRow& row : rows) {
                    const EKind kind = row.type == SQLITE_TEXT      ? EKind::Text
                                       : row.type == SQLITE_INTEGER ? EKind::Integer
                                                                    : EKind::Real;
                    fresh.Put(row.key, kind, row.text, row.integer, row.real);
                }
            });
        } catch (...) {
            removeRebuilt();
            throw;
        }
        const bool keptBefore = KeepDamaged(rebuilt);
        Log::Error("preferences store '" + _file.string() + "' is damaged (" + error.what() + "); "
                   + (keptBefore ? "'" + KeptDamagedPath().string() + "' is kept from before"
                                 : "kept as '" + KeptDamagedPath().string() + "'")
                   + ", starting again on the " + std::to_string(rows.size()) + " keys it still gives");
        Open();
    }
}

void PrefsStore::Open()
{
    MakeOwnerOnly(_file);
    // The damaged store kept aside holds the same ids.
    NarrowToOwner(KeptDamagedPath());
    int rc = sqlite3_open_v2(_file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        std::string message = "cannot open preferences store '" + _file.string() + "': "
                              + (_db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc));
        sqlite3_close(_db);
        _db = nullptr;
        throw PrefsException(message, rc);
    }
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    try {
        // The rollback journal with full syncs: a transaction is either all on
        // disk or rolled back when the store is next opened.
        Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
        // Damage found now rather than at some later read in the middle of a
        // run; the store is small, so the check is quick.
        std::string check;
        char* error = nullptr;
        rc = sqlite3_exec(
            _db, "PRAGMA quick_check(1)",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                return 0;
            },
            &check, &error);
        if (rc != SQLITE_OK || check != "ok") {
            std::string message = "preferences store check failed: "
                                  + (rc != SQLITE_OK ? std::string(error ? error : sqlite3_errstr(rc)) : check);
            sqlite3_free(error);
            throw PrefsException(message, rc != SQLITE_OK ? rc : SQLITE_CORRUPT);
        }
        Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    } catch (...) {
        sqlite3_close(_db);
        _db = nullptr;
        throw;
    }
}

bool PrefsStore::KeepDamaged(const std::filesystem::path& replacement) const
{
    // A journal beside the file is SQLite's: played back or dropped as the
    // file is opened, before it is found damaged.
    const std::filesystem::path kept = KeptDamagedPath();
    std::error_code ec;
    // The first damaged file is the one worth mending: the store that took
    // its place may have started without the save it held. A later damaged
    // file never replaces it.
    const bool keptBefore = std::filesystem::exists(std::filesystem::symlink_status(kept, ec));
    ec.clear();
    if (!keptBefore) {
        // A second name for the damaged file takes no room on a full disk; a
        // copy only where the file system has no links.
        std::filesystem::create_hard_link(_file, kept, ec);
        if (ec) {
            ec.clear();
            std::filesystem::copy_file(_file, kept, ec);
        }
    }
    if (!ec)
        std::filesystem::rename(replacement, _file, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(replacement, ignored);
        // The damaged file stays in place: a partial copy must not pass for it later.
        if (!keptBefore)
            std::filesystem::remove(kept, ignored);
        throw PrefsException("cannot put the damaged preferences store '" + _file.string() + "' aside: " + ec.message(),
                             SQLITE_CANTOPEN);
    }
    return keptBefore;
}

PrefsStore::~PrefsStore() { sqlite3_close(_db); }

PrefsStore& PrefsStore::Default()
{
    std::filesystem::path file = DataPaths::PersistentDataPath() / FILE_NAME;
    auto& store = DefaultStore();
    if (!store || store->FilePath() != file) {
        store.reset();
        store = std::make_unique<PrefsStore>(file);
    }
    return *store;
}

void PrefsStore::CloseDefault() { DefaultStore().reset(); }

// The file is named: a player told that the save cannot be written must be
// able to find which file it is.
std::string PrefsStore::Failure(const char* what) const
{
    return "preferences store '" + _file.string() + "' " + what + " failed: ";
}

void PrefsStore::Fail(const char* what, int code) const
{
    throw PrefsException(Failure(what) + sqlite3_errmsg(_db) + " (" + sqlite3_errstr(code) + ")", code);
}

void PrefsStore::Exec(const char* sql) const
{
    char* error = nullptr;
    int rc = sqlite3_exec(_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string message = Failure("statement") + (error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw PrefsException(message, rc);
    }
}

template <typename Work>
void PrefsStore::InTransaction(Work&& work)
{
    Exec("BEGIN IMMEDIATE");
    try {
        work();
        Exec("COMMIT");
    } catch (...) {
        // A failed COMMIT may already have rolled back; ROLLBACK then fails harmlessly.
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsStore::Put(std::string_view key, EKind kind, std::string_view text, std::int64_t integer, double real)
{
    Statement stmt(*this, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    stmt.BindText(1, key);
    switch (kind) {
    case EKind::Text: stmt.BindText(2, text); break;
    case EKind::Integer: stmt.BindInt(2, integer); break;
    case EKind::Real: stmt.BindReal(2, real); break;
    }
    stmt.Step();
}

void PrefsStore::Write(std::string_view key, EKind kind, std::string_view text, std::int64_t integer, double real)
{
    InTransaction([&] { Put(key, kind, text, integer, real); });
}

void PrefsStore::SetString(std::string_view key, std::string_view value) { Write(key, EKind::Text, value, 0, 0.0); }

void PrefsStore::SetInt(std::string_view key, std::int32_t value) { Write(key, EKind::Integer, {}, value, 0.0); }

void PrefsStore::SetFloat(std::string_view key, float value) { Write(key, EKind::Real, {}, 0, value); }

std::optional<std::string> PrefsStore::GetString(std::string_view key) const
{
    Statement stmt(*this, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'text'");
    stmt.BindText(1, key);
    if (!stmt.Step())
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.Get(), 0));
    int size = sqlite3_column_bytes(stmt.Get(), 0);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    std::optional<std::string> value = GetString(key);
    return value ? std::move(*value) : std::string(defaultValue);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const
{
    Statement stmt(*this, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'integer'");
    stmt.BindText(1, key);
    return stmt.Step() ? static_cast<std::int32_t>(sqlite3_column_int64(stmt.Get(), 0)) : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const
{
    Statement stmt(*this, "SELECT value FROM prefs WHERE key = ?1 AND typeof(value) = 'real'");
    stmt.BindText(1, key);
    return stmt.Step() ? static_cast<float>(sqlite3_column_double(stmt.Get(), 0)) : defaultValue;
}

bool PrefsStore::HasKey(std::string_view key) const
{
    Statement stmt(*this, "SELECT 1 FROM prefs WHERE key = ?1");
    stmt.BindText(1, key);
    return stmt.Step();
}

void PrefsStore::DeleteKey(std::string_view key)
{
    InTransaction([&] {
        Statement stmt(*this, "DELETE FROM prefs WHERE key = ?1");
        stmt.BindText(1, key);
        stmt.Step();
    });
}

void PrefsStore::DeleteAll()
{
    InTransaction([&] { Exec("DELETE FROM prefs"); });
}

} // namespace Engine
