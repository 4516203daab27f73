#pragma once

#include "Game/Library/Items/LevelLibItem.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {
class IBaseLevelImporter;
}

namespace Norvellan::Game {

// The levels to download, each once with its mark, kept in the order they
// were added: the downloads take them in that order, the player's next level
// first, whatever the records' places in memory.
class LevelDownloadPlan {
public:
    using Entry = std::pair<const LevelLibItem* const, int>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear();

    iterator find(const LevelLibItem* level) { return begin() + Position(level); }
    const_iterator find(const LevelLibItem* level) const { return begin() + Position(level); }
    bool contains(const LevelLibItem* level) const { return _index.contains(level); }
    // Adds the level last with the mark unless it is listed; its entry either way.
    std::pair<iterator, bool> try_emplace(const LevelLibItem* level, int mark);
    // The level's mark, adding it last with 0 when it is not listed.
    int& operator[](const LevelLibItem* level) { return try_emplace(level, 0).first->second; }

private:
    // The level's entry's place, or size() when it is not listed.
    std::ptrdiff_t Position(const LevelLibItem* level) const;

    std::vector<Entry> _entries;
    std::unordered_map<const LevelLibItem*, std::size_t> _index;
};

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
    using LevelsMap = LevelDownloadPlan;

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
