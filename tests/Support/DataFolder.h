#pragma once

#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"
#include "Support/TempDir.h"

#include <filesystem>

namespace TestSupport {

// A fresh persistent data folder in use while the object lives: what the game
// saves lands there, never in the user's own folder under HOME, which holds
// whatever the last play left and which other test runs share.
class DataFolder {
public:
    DataFolder() : _previous(Engine::DataPaths::PersistentDataPath())
    {
        Engine::PrefsStore::CloseDefault();
        Engine::DataPaths::SetPersistentDataPath(_folder.Path());
    }
    ~DataFolder()
    {
        Engine::PrefsStore::CloseDefault();
        Engine::DataPaths::SetPersistentDataPath(_previous);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    TempDir _folder;
    std::filesystem::path _previous;
};

} // namespace TestSupport
