#pragma once

#include "CommonCore/Library/LibraryGetFileListResponseData.h"
#include "Game/Library/Core/LibrarySource.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Norvellan::Game {

class LibrariesData;
class SettingsController;

// How the shipped copies are stored: plain JSON "Library_<code>.txt" or gzip "Library_<code>.bin".
enum class LibraryFileType { Txt = 0, Gz = 1 };
// How the shipped files are fetched. This build's content folder is a plain
// folder, so both read the file; the web request kind holds the whole file in
// memory first.
enum class FileLoaderType { File = 0, VantryWebRequest = 1 };

// Finds the library document on the device at start-up and keeps the device's
// copy of the last applied one. The shipped copy of the player's language
// replaces the persistent copy on the first start and after every update of
// the build; otherwise the persistent copy is used.
class LocalLibraryProvider {
public:
    static constexpr const char* LIBRARY_URL_PLAYER_PREFS_KEY = "localLibraryUrl";
    static constexpr const char* LIBRARY_PERSISTENT_FOLDER = "Library";
    static constexpr const char* LIBRARY_PERSISTENT_FILENAME = "Library.txt";
    static constexpr const char* LIBRARY_LIST_STREAMING_ASSETS_FILENAME = "LibraryList.txt";
    // The shipped library files' folder inside the content folder.
    static constexpr const char* LIBRARY_CONTENT_FOLDER = "library";

    using Done = std::function<void(std::shared_ptr<LibrariesData> document, const std::string& url, LibrarySource)>;

    // Works on the settings it is handed (language, restored version code).
    // The version code is the build's unless a caller names another.
    LocalLibraryProvider(SettingsController& settings, LibraryFileType fileType = LibraryFileType::Gz,
                         FileLoaderType loader = FileLoaderType::File, std::optional<std::string> versionCode = {});

    // Calls onDone exactly once; the document is null and the URL empty when
    // nothing usable was found.
    void TryGetLibrariesData(const Done& onDone);

    // Writes the persistent copy (replacing it whole) and its URL.
    static void SaveLibrariesData(const LibrariesData& document, const std::string& sourceUrl);
    static std::filesystem::path PersistentCopyPath();

    std::shared_ptr<LibrariesData> TryGetLibrariesDataFromPersistentData() const;
    // Null for empty text and for text that is not a document.
    static std::shared_ptr<LibrariesData> TryGetLibrariesDataFromJsonString(std::string_view text);
    std::string GetPreferredLocaleCode() const;
    std::string GetSourceUrlForLibraryFileFromStreamingAssets(const std::string& code) const;
    std::int32_t GetAppVersionCode() const;
    LibraryFileType FileType() const { return _fileType; }
    FileLoaderType Loader() const { return _loader; }

private:
    // Restores the persistent copy from the shipped file of the player's
    // language; false when it could not, with nothing stored.
    bool RecoverLibraryFileFromStreamingAssets();
    void ReadFileList();
    // The stored copy is the shipped file of a language other than the one
    // chosen (a server's copy is the server's to replace).
    bool HoldsAnotherLanguagesShippedCopy(const std::string& url);
    // The language whose shipped copy a restore takes: the chosen one when
    // the file list has it, else the list's default.
    std::string ShippedLocaleCode() const;
    std::optional<std::vector<std::uint8_t>> FetchShipped(const std::filesystem::path& path) const;

    SettingsController& _settings;
    LibraryFileType _fileType;
    FileLoaderType _loader;
    std::int32_t _appVersionCode;
    std::optional<Core::LibraryGetFileListResponseData> _fileList;
};

} // namespace Norvellan::Game
