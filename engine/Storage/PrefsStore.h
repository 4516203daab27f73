#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine {

// The preferences store's own failure kind: SQLite's result code and message.
class PrefsException : public std::runtime_error {
public:
    PrefsException(const std::string& message, int code);

    int Code() const { return _code; }
    bool IsDiskFull() const;

private:
    int _code;
};

// Key-value preferences (texts, 32-bit integers, floats) in one SQLite file.
// Every write is its own transaction, committed before the call returns: a crash
// or a kill at any moment leaves each key with its previous or its new value,
// never half of one. A key holds one value of one kind; reading it as another
// kind gives the caller's default. Main thread only.
class PrefsStore {
public:
    static constexpr const char* FILE_NAME = "prefs.sqlite";

    // Opens (creating when needed) the store file; its folder is created too.
    // A file found damaged is kept aside, ".corrupt" added to its name (unless
    // a file is kept there from before: the first stays), and a new store
    // takes its place with the keys the damaged one still gives, the error
    // logged; the damaged file stays in place until the new one is whole.
    explicit PrefsStore(const std::filesystem::path& file);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // The store of the current persistent data folder (DataPaths), opened on
    // first use and reopened when that folder has changed since.
    static PrefsStore& Default();
    // Closes the default store; the next Default() opens it again.
    static void CloseDefault();

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes are committed as they happen, so nothing is ever pending: Save is
    // kept for callers that write the store out after a change.
    void Save() {}

    const std::filesystem::path& FilePath() const { return _file; }

private:
    class Statement;
    enum class EKind { Text, Integer, Real };

    // Opens _file and makes its table; throws with the store closed.
    void Open();
    // Keeps a copy of the damaged file aside, unless one is kept from before,
    // and renames replacement over it; true when one was kept from before.
    bool KeepDamaged(const std::filesystem::path& replacement) const;
    std::filesystem::path KeptDamagedPath() const { return _file.string() + ".corrupt"; }
    void Exec(const char* sql) const;
    // Runs work inside one write transaction, rolled back when it throws.
    template <typename Work>
    void InTransaction(Work&& work);
    // One key's value, inside the caller's transaction.
    void Put(std::string_view key, EKind kind, std::string_view text, std::int64_t integer, double real);
    void Write(std::string_view key, EKind kind, std::string_view text, std::int64_t integer, double real);
    std::string Failure(const char* what) const;
    [[noreturn]] void Fail(const char* what, int code) const;

    std::filesystem::path _file;
    sqlite3* _db = nullptr;
};

} // namespace Engine
