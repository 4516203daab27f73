#include "Game/Storages/GamePrefsStorage.h"

#include "CommonCore/Security/Aes.h"
#include "CommonCore/Storage/PlayerPrefsStorage.h"

namespace Norvellan::Game {

GamePrefsStorage::GamePrefsStorage(AesKeySettings keys, Engine::PrefsStore* store)
    : _keys(std::move(keys))
    , _store(store)
{
    // The pass phrase and salt are in place before the crypter is made.
    Build();
}

std::unique_ptr<Core::ICrypter> GamePrefsStorage::CreateCrypter()
{
    return std::make_unique<Core::Aes>(Core::Aes::AesConfig(_keys.password, _keys.salt, AES_ITERATIONS));
}

std::unique_ptr<Core::IStorage> GamePrefsStorage::CreateStorageImplementation(std::unique_ptr<Core::ICrypter> crypter)
{
    return std::make_unique<Core::PlayerPrefsStorage>(std::move(crypter), _store);
}

} // namespace Norvellan::Game
