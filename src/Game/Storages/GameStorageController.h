#pragma once

#include "Game/Storages/AesKeySettings.h"

#include <memory>
#include <optional>

namespace Norvellan::Game {

class GamePrefsStorage;

// Where the rest of the game reaches its storage.
class GameStorageController {
public:
    // Empty until Initialize.
    static GamePrefsStorage* LocalStorage();
    static void SetLocalStorage(std::unique_ptr<GamePrefsStorage> storage);

    // Creates the game storage (replacing one made before). The crypter's pass
    // phrase and salt are those the game's configuration names, so saves of an
    // earlier build stay readable; without them, those of the key file in the
    // persistent data folder, made on first run.
    static void Initialize(const std::optional<AesKeySettings>& configured = std::nullopt);
};

} // namespace Norvellan::Game
