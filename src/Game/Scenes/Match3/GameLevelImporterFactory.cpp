/*
 * Finds level files by name, turns their text into importers, and downloads ahead of time the
 * levels not yet on the device. A lookup tries the build data, the stored copies and the server,
 * and falls back on the build's index when the name is refused, the device is offline or no text
 * arrives. Downloads are stored after a trial import, which is where later lookups find them. The
 * list builders fill one shared download list, and UpdateLevels works through it and marks the
 * results. Local reads call back before returning, so their lambdas capture by reference; server
 * lambdas own copies.
 */
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"

#include "CommonCore/Json/JsonUtility.h"
#include "CommonCore/Storage/UniversalFile.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Log.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/ILevelLibrary.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/IRequestController.h"
#include "Helpers/LevelsCacheInfo.h"
#include "Storage/DataPaths.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace Norvellan::Game {

namespace {

namespace fs = std::filesystem;
using Helpers::LevelsCacheInfo;

// The engine's code for a text that is not valid JSON.
constexpr int INVALID_JSON_CODE = 2;

// State the static methods share: the index once it has loaded, the levels to fetch with their
// marks, and the build data folder when it has been overridden.
std::unique_ptr<LevelsCacheInfo> g_levelsCache;
LevelImporterFactory::LevelsMap g_levelsForDownload;
std::optional<fs::path> g_buildDataPath;

// rfind from position 0 can match only at the start, so this is a prefix test: "eventLevel/3"
// passes, "level/eventLevel3" does not.
bool IsEventLevelFile(const std::string& fileName)
{
    return fileName.rfind("eventLevel", 0) == 0;
}

fs::path PersistentLevelsPath()
{
    return Engine::DataPaths::PersistentDataPath() / LevelImporterFactory::LEVELS_FOLDER;
}

std::string BuildDataFile(const std::string& fileName)
{
    return (LevelImporterFactory::BuildDataPath() / LevelImporterFactory::BuildDataFileName(fileName)).string();
}

// True means the name must not be used, and the refusal is already logged; callers then keep it
// out of any path or URL.
bool RefuseUnsafe(const std::string& fileName)
{
    if (LevelImporterFactory::IsSafeFileName(fileName))
        return false;
    Engine::Log::Error("level file name refused: \"" + fileName + "\"");
    return true;
}

// A trial import whose result is thrown away. It logs nothing, because a text that fails here is
// still handed to the download's caller together with an error.
bool Imports(const std::string& json, const std::string& fileName)
{
    try {
        Match3Core::LevelImporterFactory::CreateImporterFromJsonText(json, fileName, 0);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Written beside the target and renamed over it, so a crash never leaves
// half a level that a later lookup would take for the whole.
bool SaveAtomically(const fs::path& path, const std::string& text)
{
    if (Core::UniversalFile::SaveReplacing(path, text))
        return true;
    Engine::Log::Error("level file not stored: " + path.string());
    return false;
}

bool StoreDownload(const std::string& fileName, const std::string& text)
{
    // The folders the content layout expects: "level[/P]", and for event
    // levels also "eventLevel[/P]", P being the middle of a three-part name.
    std::string middle;
    // In "level/P/12" the slashes stand at 5 and 7, so the middle is "P". The last test wants the
    // second slash to be the final one, so names of two parts, or of four and more, leave the
    // middle empty.
    const auto first = fileName.find('/');
    const auto last = fileName.rfind('/');
    if (first != std::string::npos && last != first && fileName.find('/', first + 1) == last)
        middle = fileName.substr(first + 1, last - first - 1);
    const fs::path levels = PersistentLevelsPath();
    const auto withMiddle
        = [&](const char* folder) { return middle.empty() ? levels / folder : levels / folder / middle; };
    Core::UniversalFile::CreateDirectory(withMiddle("level"));
    if (IsEventLevelFile(fileName))
        Core::UniversalFile::CreateDirectory(withMiddle("eventLevel"));
    const fs::path target = levels / fileName;
    // The name's own folder may be neither of those made above, as with a name of four parts.
    Core::UniversalFile::CreateDirectory(target.parent_path());
    return SaveAtomically(target, text);
}

// A failed delete is logged and goes no further, so the import error that led here still reaches
// the caller.
void RemoveStoredCopy(const std::string& path)
{
    try {
        Core::UniversalFile::Delete(path);
    } catch (const std::exception& error) {
        Engine::Log::Error("stored level file cannot be removed: " + path + ": " + error.what());
    }
}

// The shipped index, read on first need; null with the load's error text
// when it cannot be read.
const LevelsCacheInfo* LevelsCache(std::string& error)
{
    if (g_levelsCache)
        return g_levelsCache.get();
    std::string text;
    // The path is a local one, so the callback has filled both strings by the time LoadFile
    // returns; capturing them by reference depends on that.
    LevelImporterFactory::LoadFile(
        (LevelImporterFactory::BuildDataPath() / LevelsCacheInfo::FILE_NAME).string(),
        [&](const std::optional<std::string>& loaded, const std::string& loadError, const std::string&) {
            text = loaded.value_or("");
            error = loadError;
        });
    if (text.empty())
        return nullptr;
    try {
        // The global is set last, after Init, so an index that fails to parse or initialise is not
        // kept and the next call reads the file again.
        auto cache = std::make_unique<LevelsCacheInfo>(Core::JsonUtility::FromJson<LevelsCacheInfo>(text));
        cache->Init();
        g_levelsCache = std::move(cache);
    } catch (const std::exception& exception) {
        error = std::string("error: ") + exception.what();
        return nullptr;
    }
    return g_levelsCache.get();
}

// The last resort of a lookup. It takes the first index entry with the given order, from the event
// list or the normal one depending on the requested name, and loads that entry's own file, whose
// name can differ from the one requested.
void FindByLevelOrder(const std::string& fileName, int levelOrder, const LevelImporterFactory::ImporterDone& onDone)
{
    std::string error;
    const LevelsCacheInfo* cache = LevelsCache(error);
    if (!cache) {
        onDone(nullptr, error);
        return;
    }
    const auto& entries = IsEventLevelFile(fileName) ? cache->eventLevels : cache->levels;
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const LevelsCacheInfo::LevelInfo& info) { return info.level == levelOrder; });
    // Names from the index pass the same check as names from outside, since a path is built from
    // them below.
    if (entry == entries.end() || RefuseUnsafe(entry->fileName)) {
        onDone(nullptr, "error");
        return;
    }
    const std::string cachedName = entry->fileName;
    LevelImporterFactory::LoadFile(
        BuildDataFile(cachedName),
        [&](const std::optional<std::string>& text, const std::string& loadError, const std::string& url) {
            if (!text || text->empty())
                onDone(nullptr, loadError);
            else
                LevelImporterFactory::CreateImporter(*text, cachedName, onDone, 1,
                                                     "streamingAssets (byLevelOrder) path=" + url);
        });
}

// The record's address is the key, so the record has to stay alive while UpdateLevels may still
// read its file name and size. A level already listed keeps its mark.
void AddIfMissing(const LevelLibItem& level, bool isEventLevel)
{
    LevelImporterFactory::CheckForUpdate(level.file, isEventLevel, [&](bool needsUpdate) {
        if (needsUpdate)
            g_levelsForDownload.try_emplace(&level, LevelImporterFactory::TO_DOWNLOAD);
    });
}

// Empties the download list; the player's level controller and the library
// to rebuild it from, or two nulls (logged) when either is missing: without
// the player's order there is no path to look ahead on.
std::pair<ILevelController*, ILevelLibrary*> BeginListRebuild()
{
    // Cleared before the null checks, so a rebuild that cannot go on leaves an empty list and not
    // the previous one.
    g_levelsForDownload.clear();
    IPlayer* player = IPlayer::Instance();
    ILevelController* levels = player ? player->Levels() : nullptr;
    ILevelLibrary* library = ILevelLibrary::Instance();
    if (!levels || !library) {
        Engine::Log::Warning("Levels is null");
        return {nullptr, nullptr};
    }
    return {levels, library};
}

} // namespace

// Both containers are emptied together, because the index holds positions in the vector.
void LevelDownloadPlan::clear()
{
    _entries.clear();
    _index.clear();
}

// A level that is not listed yields size(), so begin() + Position is end(). Both find methods rely
// on this.
std::ptrdiff_t LevelDownloadPlan::Position(const LevelLibItem* level) const
{
    const auto known = _index.find(level);
    return static_cast<std::ptrdiff_t>(known == _index.end() ? _entries.size() : known->second);
}

// The index is offered the place a new entry would take, so the third level gets place 2. A known
// level keeps its place and its mark, and the new mark is dropped. Places stay true while the
// vector grows, and no method removes a single entry; iterators handed out earlier may not survive
// an addition.
std::pair<LevelDownloadPlan::iterator, bool> LevelDownloadPlan::try_emplace(const LevelLibItem* level, int mark)
{
    const auto [known, added] = _index.try_emplace(level, _entries.size());
    if (added)
        _entries.emplace_back(level, mark);
    return {begin() + static_cast<std::ptrdiff_t>(known->second), added};
}

// Each step runs in the callback of the step before it. The first non-empty text ends the search
// even when it does not import: the caller then gets a null importer with the error, and no
// further place is tried.
void LevelImporterFactory::CreateImporterFromFileAsync(const std::string& fileName, int levelOrder, ImporterDone onDone)
{
    if (RefuseUnsafe(fileName)) {
        FindByLevelOrder(fileName, levelOrder, onDone);
        return;
    }
    FindInStreamingAssets(fileName, [&](const std::string& text, const std::string& url) {
        if (!text.empty()) {
            CreateImporter(text, fileName, onDone, 1, "streamingAssets path=" + url);
            return;
        }
        FindInPersistentData(fileName, [&](const std::string& stored, const std::string& path) {
            if (!stored.empty()) {
                // A stored copy that does not import is dropped, so that the
                // next lookup downloads the level again.
                CreateImporter(
                    stored, fileName,
                    [&](std::unique_ptr<Match3Core::IBaseLevelImporter> importer, const std::string& error) {
                        if (!importer)
                            RemoveStoredCopy(path);
                        onDone(std::move(importer), error);
                    },
                    0, "persistentData path=" + path);
                return;
            }
            if (!Core::InternetChecker::IsConnectionAvailable()) {
                FindByLevelOrder(fileName, levelOrder, onDone);
                return;
            }
            // The answer may come after this method has returned, hence the copies of name, order
            // and callback. A text that failed the trial import still goes to CreateImporter,
            // which logs the fault and reports it.
            DownloadFromServer(fileName, [fileName, levelOrder, onDone](const std::optional<std::string>& downloaded,
                                                                        const std::string&, const std::string& url) {
                if (downloaded && !downloaded->empty())
                    CreateImporter(*downloaded, fileName, onDone, 0, "server url=" + url);
                else
                    FindByLevelOrder(fileName, levelOrder, onDone);
            });
        });
    });
}

// A file that cannot be read comes out as an empty text, which the lookup takes as "try the next
// place".
void LevelImporterFactory::FindInStreamingAssets(const std::string& fileName, const TextFound& onDone)
{
    if (RefuseUnsafe(fileName)) {
        onDone("", "");
        return;
    }
    LoadFile(BuildDataFile(fileName), [&](const std::optional<std::string>& text, const std::string&,
                                          const std::string& url) { onDone(text.value_or(""), url); });
}

// An unreadable file is logged and then answered like a missing one, so a lookup moves on and
// CheckForUpdate counts the level as missing.
void LevelImporterFactory::FindInPersistentData(const std::string& fileName, const TextFound& onDone)
{
    if (RefuseUnsafe(fileName)) {
        onDone("", "");
        return;
    }
    const fs::path path = PersistentLevelsPath() / fileName;
    std::string text;
    try {
        if (Core::UniversalFile::Exists(path))
            text = Core::UniversalFile::LoadText(path);
    } catch (const std::exception& error) {
        Engine::Log::Error("level file cannot be read: " + path.string() + ": " + error.what());
    }
    onDone(text, path.string());
}

// onDone gets one of three answers: text with an empty error, when the level is now stored; text
// with an error, when it was not stored; or no text, with whatever error there was.
void LevelImporterFactory::DownloadFromServer(const std::string& fileName, FileLoaded onDone, std::size_t maxBytes)
{
    if (RefuseUnsafe(fileName)) {
        onDone(std::nullopt, "refused file name", "");
        return;
    }
    IRequestController* requests = IRequestController::Instance();
    if (!requests) {
        Engine::Log::Warning("RequestController.Instance null on Download level from server");
        onDone(std::nullopt, "RequestController.Instance = null", "");
        return;
    }
    const std::string url = requests->GetFullStaticUrl(fileName);
    // The callback is moved into the lambda because the request can outlast this call.
    LoadFile(url, [fileName, maxBytes, onDone = std::move(onDone)](const std::optional<std::string>& text,
                                                                   const std::string& error,
                                                                   const std::string& loadedUrl) {
        if (!text || text->empty()) {
            onDone(std::nullopt, error, loadedUrl);
            return;
        }
        // The cap is tested before the import, so an oversized text is never parsed here. With
        // maxBytes 1000, a text of 1000 bytes passes and one of 1001 is refused.
        if (maxBytes > 0 && text->size() > maxBytes) {
            Engine::Log::Error("downloaded level " + fileName + " is larger than its record's size: " +
                               std::to_string(text->size()) + " > " + std::to_string(maxBytes));
            onDone(std::nullopt, "error: downloaded level is larger than its record's size", loadedUrl);
            return;
        }
        if (!Imports(*text, fileName)) {
            // Handed on, so that the caller's import reports the fault, but
            // never stored: a later lookup asks the server again.
            onDone(text, "error: downloaded level does not import", loadedUrl);
            return;
        }
        // The text still serves the caller; a plan must not count it as kept.
        if (!StoreDownload(fileName, *text)) {
            onDone(text, "error: downloaded level cannot be stored", loadedUrl);
            return;
        }
        onDone(text, error, loadedUrl);
    });
}

// Asks the index and not the disk, so a file that lies in the build folder but is absent from the
// index counts as not shipped. An index that cannot be read answers false as well.
void LevelImporterFactory::CheckInStreamingAssets(const std::string& fileName, bool isEventLevel,
                                                  const std::function<void(bool)>& onDone)
{
    std::string error;
    const LevelsCacheInfo* cache = LevelsCache(error);
    if (!cache) {
        onDone(false);
        return;
    }
    const auto& names = isEventLevel ? cache->eventLevelsFilesHash : cache->levelsFilesHash;
    onDone(names.contains(fileName));
}

// A stored file that is empty counts as missing. So does a refused name the index does not hold:
// it gets listed, DownloadFromServer refuses it again, and the entry ends up marked as failed.
void LevelImporterFactory::CheckForUpdate(const std::string& fileName, bool isEventLevel,
                                          const std::function<void(bool)>& onDone)
{
    CheckInStreamingAssets(fileName, isEventLevel, [&](bool shipped) {
        if (shipped) {
            onDone(false);
            return;
        }
        FindInPersistentData(fileName, [&](const std::string& text, const std::string&) { onDone(text.empty()); });
    });
}

void LevelImporterFactory::GetLevelsForStart(int countForUpdate, const std::function<void(LevelsMap&)>& onDone)
{
    const auto [levels, library] = BeginListRebuild();
    if (!levels) {
        onDone(g_levelsForDownload);
        return;
    }
    const auto& byOrder = library->LevelsByOrder();
    // A negative order starts at 0 and a negative count selects nothing. The sum is taken in long
    // long, so a huge count cannot overflow an int. With order 10, count 5 and 12 levels, end is
    // 12 and indexes 10 and 11 are checked.
    const long long start = std::max(0, levels->CurrentLevelOrder());
    const long long end = std::min(start + std::max(0, countForUpdate), static_cast<long long>(byOrder.size()));
    // Gaps in the order are skipped without a word here, whereas GetLevelsForUpdate logs them.
    for (long long index = start; index < end; ++index)
        if (const LevelLibItem* level = byOrder[static_cast<std::size_t>(index)])
            AddIfMissing(*level, false);
    onDone(g_levelsForDownload);
}

void LevelImporterFactory::GetLevelsForUpdate(const std::function<void(LevelsMap&)>& onDone)
{
    const auto [levels, library] = BeginListRebuild();
    if (!levels) {
        onDone(g_levelsForDownload);
        return;
    }
    const auto& byOrder = library->LevelsByOrder();
    for (std::size_t index = static_cast<std::size_t>(std::max(0, levels->CurrentLevelOrder())); index < byOrder.size();
         ++index) {
        if (const LevelLibItem* level = byOrder[index])
            AddIfMissing(*level, false);
        else
            Engine::Log::Error("Нет уровня с порядковым номером " + std::to_string(index));
    }
    // Event levels are added after the player's path, so they are also requested last. A record
    // met in both walks keeps its first place.
    for (const LevelLibItem* level : library->EnumerateEventLevels())
        if (level)
            AddIfMissing(*level, true);
    onDone(g_levelsForDownload);
}

// New entries and those marked as failed are requested alike. The list may be rebuilt while
// requests are under way: the tally lives in the shared Progress, which the download callbacks
// keep alive, so onDone does not depend on the list.
void LevelImporterFactory::UpdateLevels(std::function<void()> onDone)
{
    if (g_levelsForDownload.empty()) {
        onDone();
        return;
    }
    struct Progress {
        std::size_t answered = 0;
        std::size_t total = 0;
        std::function<void()> onDone;
        void Count()
        {
            // The callback is taken out of the member before it runs, so it cannot run twice.
            if (++answered == total && onDone)
                std::exchange(onDone, nullptr)();
        }
    };
    auto progress = std::make_shared<Progress>();
    // The total is fixed before the walk because entries already downloaded count at once: with 5
    // entries, 2 of them downloaded, three answers remain. When all are downloaded, onDone runs
    // before this method returns.
    progress->total = g_levelsForDownload.size();
    progress->onDone = std::move(onDone);
    // Copied first: a download that answers at once must not change the map
    // being walked.
    std::vector<const LevelLibItem*> pending;
    for (const auto& [level, mark] : g_levelsForDownload) {
        if (mark == DOWNLOADED)
            progress->Count();
        else
            pending.push_back(level);
    }
    for (const LevelLibItem* level : pending) {
        // The record's size caps the answer, and a size of 0 sets no cap. Text alone does not earn
        // the downloaded mark: with an error beside it, the level was not stored and has to be
        // fetched again.
        DownloadFromServer(
            level->file,
            [level, progress](const std::optional<std::string>& text, const std::string& error, const std::string&) {
                // A restart may have emptied the list and freed the record since:
                // the answer then puts nothing back.
                if (const auto entry = g_levelsForDownload.find(level); entry != g_levelsForDownload.end())
                    entry->second = text && error.empty() ? DOWNLOADED : DOWNLOAD_FAILED;
                // Counted for failures and for entries no longer listed too; otherwise the total
                // would not be reached and onDone would not run.
                progress->Count();
            },
            level->size);
    }
}

// Failed and waiting entries are left out, so the count can stay below the list's size even after
// UpdateLevels has finished.
int LevelImporterFactory::GetDownloadedLevelCount()
{
    return static_cast<int>(std::count_if(g_levelsForDownload.begin(), g_levelsForDownload.end(),
                                          [](const auto& entry) { return entry.second == DOWNLOADED; }));
}

// This is the live list, not a copy: the next rebuild empties it, and a download's answer can
// change a mark in it.
LevelImporterFactory::LevelsMap& LevelImporterFactory::LevelsForDownload()
{
    return g_levelsForDownload;
}

// Failures are answered with an empty text and an error text, not with an absent one, so callers
// have to test for emptiness too. A file that loads but is empty gives an empty error.
void LevelImporterFactory::LoadFile(const std::string& url, const FileLoaded& onDone)
{
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
        IRequestController* requests = IRequestController::Instance();
        if (!requests) {
            onDone("", "error: RequestController.Instance = null", url);
            return;
        }
        // The callback came in by reference and the request may finish later, so the lambda takes
        // its own copy.
        requests->Get(url, [onDone, url](bool succeeded, const std::string& body, const std::string& error) {
            if (succeeded)
                onDone(body, "", url);
            else
                onDone("", "error: " + error, url);
        });
        return;
    }
    try {
        if (!Core::UniversalFile::Exists(url)) {
            onDone("", "error: file not found", url);
            return;
        }
        onDone(Core::UniversalFile::LoadText(url), "", url);
    } catch (const std::exception& error) {
        onDone("", std::string("error: ") + error.what(), url);
    }
}

// providerInfo serves only the log, where it tells which source delivered a bad text. On failure
// the importer stays null and the error text says why.
void LevelImporterFactory::CreateImporter(const std::string& json, const std::string& fileName,
                                          const ImporterDone& onDone, int levelPreprod, const std::string& providerInfo)
{
    std::unique_ptr<Match3Core::IBaseLevelImporter> importer;
    std::string error;
    try {
        importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(json, fileName, levelPreprod);
    } catch (const Match3Core::M3Exception& exception) {
        Engine::Log::Error("FAULT SOURCE: " + providerInfo);
        // The whole text goes to the log for invalid JSON only; other faults log just their
        // source.
        if (exception.Code() == INVALID_JSON_CODE)
            Engine::Log::Error("FAULT JSON: " + json);
        error = exception.Message();
    } catch (const std::exception& exception) {
        Engine::Log::Error("FAULT SOURCE: " + providerInfo);
        error = exception.what();
    }
    // Called outside the try: a fault of the caller's own is not an import failure.
    onDone(std::move(importer), error);
}

bool LevelImporterFactory::IsSafeFileName(const std::string& fileName)
{
    // A NUL would end the name at the system call, so "a\0b" would read and
    // write the entry of "a".
    if (fileName.empty() || fileName.front() == '/'
        || fileName.find_first_of(std::string_view("\\\0", 2)) != std::string::npos)
        return false;
    std::size_t start = 0;
    while (true) {
        // Cuts the name at each "/" and checks the pieces. "level/../x" gives "level" and then
        // "..", which is refused; "a//b" and a trailing "/" each give an empty piece, refused as
        // well. "a..b" passes, since only a whole piece is compared with "..".
        const std::size_t end = fileName.find('/', start);
        const std::string_view part(fileName.data() + start,
                                    (end == std::string::npos ? fileName.size() : end) - start);
        if (part.empty() || part == "..")
            return false;
        if (end == std::string::npos)
            return true;
        start = end + 1;
    }
}

// For example, "level/P/12" becomes "level_P_12".
std::string LevelImporterFactory::BuildDataFileName(const std::string& fileName)
{
    std::string flat = fileName;
    std::replace(flat.begin(), flat.end(), '/', '_');
    return flat;
}

fs::path LevelImporterFactory::BuildDataPath()
{
    return g_buildDataPath ? *g_buildDataPath : Engine::DataPaths::ContentPath() / "levels";
}

// An index that has already been loaded stays in use after the folder changes, so the folder has
// to be set before the first lookup that needs the index.
void LevelImporterFactory::SetBuildDataPath(const fs::path& path)
{
    g_buildDataPath = path;
}

void LevelImporterFactory::ResetForTests()
{
    g_levelsCache.reset();
    g_levelsForDownload.clear();
    g_buildDataPath.reset();
}

} // namespace Norvellan::Game
