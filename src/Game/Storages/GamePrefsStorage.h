#pragma once

#include "Game/Storages/AesKeySettings.h"
#include "Game/Storages/GameStorage.h"

namespace Engine {
class PrefsStore;
}

namespace Norvellan::Game {

// The game's storage: the AES crypter over the preferences storage.
class GamePrefsStorage : public GameStorage {
public:
    static constexpr int AES_ITERATIONS = 4;

    // A null store means the default store of the persistent data folder.
    explicit GamePrefsStorage(AesKeySettings keys, Engine::PrefsStore* store = nullptr);

protected:
    std::unique_ptr<Core::ICrypter> CreateCrypter() override;
    std::unique_ptr<Core::IStorage> CreateStorageImplementation(std::unique_ptr<Core::ICrypter> crypter) override;

private:
    AesKeySettings _keys;
    Engine::PrefsStore* _store;
};

} // namespace Norvellan::Game
