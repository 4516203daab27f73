/*
 * Points the engine's two global data paths at temporary folders for one object's lifetime, then
 * puts the earlier paths back. The constructor fills the content folder before either path is
 * switched, and the destructor body runs before the TempDir members are destroyed, so the earlier
 * paths are back by then.
 */
#pragma once

#include "Storage/DataPaths.h"
#include "Storage/PrefsStore.h"
#include "Support/TempDir.h"

#include <filesystem>

namespace TestSupport {

// A fresh persistent data folder and a content folder holding a copy of the
// shipped library files, in use while the object lives.
class LibraryFolders {
public:
    LibraryFolders()
        : _previousData(Engine::DataPaths::PersistentDataPath())
        , _previousContent(Engine::DataPaths::ContentPath())
    {
        std::filesystem::copy(std::filesystem::path(QM_SOURCE_DIR) / "content" / "library", ShippedFolder(),
                              std::filesystem::copy_options::recursive);
        Engine::DataPaths::SetPersistentDataPath(_data.Path());
        Engine::DataPaths::SetContentPath(_content.Path());
    }
    ~LibraryFolders()
    {
        // Closed first, while the persistent path still names the temporary folder.
        Engine::PrefsStore::CloseDefault();
        Engine::DataPaths::SetPersistentDataPath(_previousData);
        Engine::DataPaths::SetContentPath(_previousContent);
    }
    LibraryFolders(const LibraryFolders&) = delete;
    LibraryFolders& operator=(const LibraryFolders&) = delete;

    std::filesystem::path ShippedFolder() const { return _content / "library"; }
    std::filesystem::path PersistentCopy() const { return _data / "Library" / "Library.txt"; }

private:
    TempDir _data;
    TempDir _content;
    std::filesystem::path _previousData;
    std::filesystem::path _previousContent;
};

} // namespace TestSupport
