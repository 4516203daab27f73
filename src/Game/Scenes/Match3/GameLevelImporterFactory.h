#pragma once

#include "Game/Library/Items/LevelLibItem.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Norvellan::Match3Core {
class IBaseLevelImporter;
}

namespace Norvellan::Game {

// Finds a level's file and turns it into an engine importer, looking in a
// fixed order: the build's level data (a flat folder: every "/" of the name
// becomes "_"), the persistent "Levels/" folder, the static content host
// (online only), then the build's level index by order. It also lists the
// levels of the player's path whose files are missing locally and downloads
// them ahead of time.
//
// File names come from the configuration library and the content host: one
// that is empty, absolute, holds a backslash, an empty part or a ".." part is
// refused and logged, so nothing outside "Levels/" is ever read or written.
// A download is stored only once it imports, written to a temporary file and
// renamed; a stored copy that no longer imports is removed, so the next
// lookup downloads it again.
//
// Local reads answer at once; server requests answer when they complete.
class LevelImporterFactory {
public:
    using ImporterDone = std::function<void(std::unique_ptr<Match3Core::IBaseLevelImporter>, const std::string&)>;
    // (text or empty, where it was looked for)
    using TextFound = std::function<void(const std::string&, const std::string&)>;
    // (text or none, error text, URL)
    using FileLoaded = std::function<void(const std::optional<std::string>&, const std::string&, const std::string&)>;
    using LevelsMap = std::map<const LevelLibItem*, int>;

    static constexpr const char* LEVELS_FOLDER = "Levels";
    // Marks of LevelsForDownload.
    static constexpr int TO_DOWNLOAD = 0;
    static constexpr int DOWNLOADED = 1;
    static constexpr int DOWNLOAD_FAILED = -1;

    LevelImporterFactory() = delete;

    static void CreateImporterFromFileAsync(const std::string& fileName, int levelOrder, ImporterDone onDone);

    static void FindInStreamingAssets(const std::string& fileName, const TextFound& onDone);
    static void FindInPersistentData(const std::string& fileName, const TextFound& onDone);
    // maxBytes (0 for none) caps the text accepted: a larger answer is refused
    // and never stored. A text that does not import or cannot be stored comes
    // with an error.
    static void DownloadFromServer(const std::string& fileName, FileLoaded onDone, std::size_t maxBytes = 0);

    static void CheckInStreamingAssets(const std::string& fileName, bool isEventLevel,
                                       const std::function<void(bool)>& onDone);
    // True when the file is neither shipped nor stored.
    static void CheckForUpdate(const std::string& fileName, bool isEventLevel, const std::function<void(bool)>& onDone);

    // LevelsForDownload rebuilt for the next countForUpdate levels from the
    // player's current order.
    static void GetLevelsForStart(int countForUpdate, const std::function<void(LevelsMap&)>& onDone);
    // LevelsForDownload rebuilt for every remaining level and every event level.
    static void GetLevelsForUpdate(const std::function<void(LevelsMap&)>& onDone);
    // Downloads every entry not yet downloaded, all at once; an entry that
    // fails is marked DOWNLOAD_FAILED and tried again by the next call. onDone
    // runs once, when every download has answered.
    static void UpdateLevels(std::function<void()> onDone);
    static int GetDownloadedLevelCount();
    static LevelsMap& LevelsForDownload();

    // A local file path or an http(s) URL (through the request controller).
    static void LoadFile(const std::string& url, const FileLoaded& onDone);
    static void CreateImporter(const std::string& json, const std::string& fileName, const ImporterDone& onDone,
                               int levelPreprod, const std::string& providerInfo);

    // Whether a level file name from outside may be used as a path below "Levels/".
    static bool IsSafeFileName(const std::string& fileName);

    // The build's level data folder: the content folder's "levels" unless set.
    static std::filesystem::path BuildDataPath();
    // A level's file name in that flat folder: every "/" becomes "_".
    static std::string BuildDataFileName(const std::string& fileName);
    static void SetBuildDataPath(const std::filesystem::path& path);

    // Tests only: forgets the loaded index, the download list and the build data folder.
    static void ResetForTests();
};

} // namespace Norvellan::Game
