/*
 * Keeps the single game storage in a function-local slot that the three static methods share.
 * Initialize picks the key settings, builds a storage from them and puts it in the slot.
 */
#include "Game/Storages/GameStorageController.h"

#include "Game/Storages/GamePrefsStorage.h"
#include "Game/Storages/StorageKeyFile.h"
#include "Storage/DataPaths.h"

namespace Norvellan::Game {

namespace {

std::unique_ptr<GamePrefsStorage>& Slot()
{
    static std::unique_ptr<GamePrefsStorage> storage;
    return storage;
}

} // namespace

GamePrefsStorage* GameStorageController::LocalStorage() { return Slot().get(); }

void GameStorageController::SetLocalStorage(std::unique_ptr<GamePrefsStorage> storage) { Slot() = std::move(storage); }

void GameStorageController::Initialize(const std::optional<AesKeySettings>& configured)
{
    AesKeySettings keys = configured
                              ? *configured
                              : StorageKeyFile::LoadOrCreate(Engine::DataPaths::PersistentDataPath()
                                                             / StorageKeyFile::FILE_NAME);
    // The old storage is destroyed here, so pointers taken earlier from LocalStorage must not be
    // used afterwards.
    Slot() = std::make_unique<GamePrefsStorage>(std::move(keys));
}

} // namespace Norvellan::Game
