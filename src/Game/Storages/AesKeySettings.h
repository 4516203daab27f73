#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The pass phrase and salt of the save crypter: settings, never part of the
// program. A save can be read back only with the values it was written with.
struct AesKeySettings {
    std::string password;
    std::vector<std::uint8_t> salt;
};

} // namespace Norvellan::Game
