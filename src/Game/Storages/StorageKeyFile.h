#pragma once

#include "Game/Storages/AesKeySettings.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Norvellan::Game {

// The crypter settings of a build whose configuration names none: made at
// random on first run and kept in a key file in the user's data folder,
// readable and writable by the owner alone (0600).
class StorageKeyFile {
public:
    static constexpr const char* FILE_NAME = "storage.key";
    // The pass phrase is 32 upper-case hexadecimal characters; the salt 8 bytes.
    static constexpr std::size_t PASSWORD_BYTES = 16;
    static constexpr std::size_t SALT_BYTES = 8;

    // Reads the key file, or creates it when there is none (when another start
    // of the game creates one meanwhile, that one is read). A file that holds
    // no key is kept beside it as "storage.key.corrupt" (unless one is kept
    // there already) and a new one is made. Throws std::runtime_error when the
    // file cannot be read, kept aside or written: a key that is lost or not
    // kept would make every save unreadable.
    static AesKeySettings LoadOrCreate(const std::filesystem::path& file);

    // Settings as a game configuration names them: the pass phrase as it is
    // and the salt in hexadecimal. None when the salt is not hexadecimal.
    static std::optional<AesKeySettings> FromConfig(std::string_view password, std::string_view saltHex);
};

} // namespace Norvellan::Game
