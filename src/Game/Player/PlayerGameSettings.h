#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The device-side settings and identities of the player, stored as plain JSON
// under "PlayerSettings". Keys absent from a stored text keep these defaults.
class PlayerGameSettings {
public:
    // The device language as the game's language code.
    PlayerGameSettings();

    // The stored text: one flat object of the eleven keys in the order below.
    std::string ToJson() const;

    std::string locale;
    bool isSoundsEnabled = true;
    bool isMusicEnabled = true;
    bool isNotificationsEnabled = true;
    // The save changed since the last cloud sync.
    bool isDirty = true;
    // Tells the cloud sync whether a server copy came from this device.
    std::string hash;
    // Social account id.
    std::string sid;
    // Mobile id given by the game server.
    std::string pid;
    // Internal id, made once by the settings controller.
    std::string iid;
    // Numeric user id given by the game server.
    std::uint32_t id = 0;
    // The version code of the build whose shipped library the device's copy was last restored from.
    std::int32_t libVersionCode = 0;
};
QM_RECORD(PlayerGameSettings)

} // namespace Norvellan::Game
