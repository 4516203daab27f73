#include "Game/Storages/StorageKeyFile.h"

#include "Core/Log.h"
#include "Crypto/Crypto.h"
#include "Json/JsonRecord.h"
#include "Storage/File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace Norvellan::Game {

namespace {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

struct KeyFileRecord {
    std::string password;
    std::string salt; // hexadecimal
};
QM_JSON_RECORD(KeyFileRecord)
QM_JSON_RECORD_FIELDS(KeyFileRecord, password, salt)

std::string UpperHex(const std::vector<std::uint8_t>& bytes)
{
    std::string hex = Engine::Crypto::ToHex(bytes);
    for (char& c : hex)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return hex;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file, int error)
{
    throw std::runtime_error("storage key file " + what + " '" + file.string() + "': " + std::strerror(error));
}

// None when the text is no key; a file that cannot be read throws
// Engine::IOException: a read error says nothing about the key in it.
std::optional<AesKeySettings> Read(const std::filesystem::path& file)
{
    const std::string text = Engine::File::ReadAllText(file);
    try {
        KeyFileRecord record = Engine::Json::FromJson<KeyFileRecord>(text);
        std::optional<AesKeySettings> settings = StorageKeyFile::FromConfig(record.password, record.salt);
        if (settings && !settings->password.empty() && !settings->salt.empty())
            return settings;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void OwnerOnly(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return;
    if ((info.st_mode & 0777) != OWNER_ONLY) {
        Engine::Log::Warning("storage key file was readable by others; made owner-only: " + file.string());
        ::chmod(file.c_str(), OWNER_ONLY);
    }
}

// Written beside the target and put in place whole, so a crash never leaves
// half a key. Unless replace, a key file another start of the game made
// meanwhile stays, for its saves are sealed with it: false then.
bool Write(const std::filesystem::path& file, const AesKeySettings& settings, bool replace)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    // A name of its own (mode 0600): another start writing its key beside
    // would take a shared one from under it.
    std::string temp = file.string() + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        Fail("cannot be created", temp, errno);
    const std::string text = Engine::Json::ToJson(KeyFileRecord{settings.password, UpperHex(settings.salt)});
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            Fail("cannot be written", temp, error);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // Closed whether or not the flush failed: the first failure is the one told.
    int error = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        Fail("cannot be written", temp, error);
    }
    // A link, unlike a rename, never takes the place of a key file already
    // there; where links fail otherwise (a file system without them), the rename.
    if (!replace && ::link(temp.c_str(), file.c_str()) == 0) {
        ::unlink(temp.c_str());
    } else if (!replace && errno == EEXIST) {
        ::unlink(temp.c_str());
        return false;
    } else if (::rename(temp.c_str(), file.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        Fail("cannot be put in place", file, error);
    }
    int dir = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace

std::optional<AesKeySettings> StorageKeyFile::FromConfig(std::string_view password, std::string_view saltHex)
{
    try {
        return AesKeySettings{std::string(password), Engine::Crypto::FromHex(saltHex)};
    } catch (const Engine::Crypto::CryptoException&) {
        return std::nullopt;
    }
}

AesKeySettings StorageKeyFile::LoadOrCreate(const std::filesystem::path& file)
{
    // A damaged key file left in place is written over; otherwise the key goes
    // only where none is.
    bool replace = false;
    if (Engine::File::Exists(file)) {
        if (std::optional<AesKeySettings> settings = Read(file)) {
            OwnerOnly(file);
            return *settings;
        }
        const std::filesystem::path corrupt = file.string() + ".corrupt";
        if (Engine::File::Exists(corrupt)) {
            // The first damaged key is the one of the save kept aside for
            // recovery (kept once too): a later one never replaces it.
            Engine::Log::Error("storage key file cannot be read; " + corrupt.string()
                               + " is kept from before, making a new key");
            replace = true;
        } else {
            Engine::Log::Error("storage key file cannot be read; kept as " + corrupt.string() + ", making a new key");
            if (::rename(file.c_str(), corrupt.c_str()) != 0)
                Fail("cannot be kept aside", file, errno);
        }
    }
    AesKeySettings settings{UpperHex(Engine::Crypto::RandomBytes(PASSWORD_BYTES)),
                            Engine::Crypto::RandomBytes(SALT_BYTES)};
    if (Write(file, settings, replace))
        return settings;
    if (std::optional<AesKeySettings> theirs = Read(file))
        return *theirs;
    throw std::runtime_error("storage key file made meanwhile holds no key '" + file.string() + "'");
}

} // namespace Norvellan::Game
