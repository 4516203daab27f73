/*
 * Forwards each storage operation to the one implementation held in _storage, passing arguments
 * and results through untouched. Build makes that implementation from the subclass's two
 * factories, and every forwarding method reaches it through Storage(), so Build must have run
 * before the first save, load or remove.
 */
#include "Game/Storages/GameStorage.h"

#include "CommonCore/Security/ICrypter.h"

#include <stdexcept>

namespace Norvellan::Game {

GameStorage::GameStorage() = default;

GameStorage::~GameStorage() = default;

// The assignment comes last: if either factory throws, _storage keeps what it held before.
void GameStorage::Build() { _storage = CreateStorageImplementation(CreateCrypter()); }

Core::IStorage& GameStorage::Storage() const
{
    // A factory that returned null ends here too, not just a forgotten Build.
    if (!_storage)
        throw std::logic_error("GameStorage used before Build");
    return *_storage;
}

bool GameStorage::Save(std::string_view key, std::string_view data, std::string_view userId)
{
    return Storage().Save(key, data, userId);
}

bool GameStorage::Save(std::string_view key, const Core::ISerializableData& data, std::string_view userId)
{
    return Storage().Save(key, data, userId);
}

bool GameStorage::SaveSecure(std::string_view key, std::string_view data, std::string_view userId)
{
    return Storage().SaveSecure(key, data, userId);
}

bool GameStorage::SaveSecure(std::string_view key, const Core::ISerializableData& data, std::string_view userId)
{
    return Storage().SaveSecure(key, data, userId);
}

bool GameStorage::Remove(std::string_view key, std::string_view userId) { return Storage().Remove(key, userId); }

void GameStorage::Load(std::string_view key, const ReadCallback& onDone, std::string_view userId)
{
    Storage().Load(key, onDone, userId);
}

void GameStorage::LoadSecure(std::string_view key, const ReadCallback& onDone, std::string_view userId)
{
    Storage().LoadSecure(key, onDone, userId);
}

} // namespace Norvellan::Game
