/*
 * Downloads the packages and then the level files that are still due in the plans, one at a time.
 * DownloadBundles starts the first unfinished package, and the answer marks its entry and calls
 * DownloadBundles again; with none left, DownloadLevels does the same for levels, with a delay
 * between them, and finally reports whether everything arrived. The plans belong to
 * GameAssetsController and LevelImporterFactory, so counts and sizes are worked out from them on
 * each call. _downloadIsPaused ends the chain after the current answer, while _life and _levelStep
 * let late answers be dropped.
 */
#include "Game/Assets/AssetsManager.h"

#include "Assets/AssetBundleCache.h"
#include "CommonCore/Assets/WebAssetBundleLoader.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Game/Analytics/DownloadsBundlesData.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Helpers/NVExtension.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

AssetsManager* g_assetsManager = nullptr;

const ControlClient* Control()
{
    return ControlLibrary::Instance() ? ControlLibrary::Instance()->Client() : nullptr;
}

// Points at the controller's own plan, so writing an entry's state through it changes that plan.
// Null without a controller, which callers treat as no packages.
GameAssetsController::DownloadPlan* PackagePlan()
{
    GameAssetsController* assets = GameAssetsController::Instance();
    return assets ? &assets->AssetsForDownload() : nullptr;
}

std::int32_t CurrentChapterOrder()
{
    Player* player = Player::Instance();
    return player && player->GetData() ? static_cast<std::int32_t>(player->GetData()->quests.currentChapterOrder) : 0;
}

// The first entry to download, in plan order.
template <typename Plan>
auto FirstUndone(Plan& plan, bool skipWithError)
{
    // For the states downloaded, failed, waiting, skipWithError false finds the failed entry and
    // true finds the waiting one. Level plans are tested with these same constants, so
    // LevelImporterFactory's DOWNLOADED and DOWNLOAD_FAILED must have equal values.
    return std::find_if(plan.begin(), plan.end(), [skipWithError](const auto& entry) {
        return entry.second != GameAssetsController::DOWNLOADED
            && !(skipWithError && entry.second == GameAssetsController::FAILED);
    });
}

std::uint32_t LevelSize(const LevelLibItem* level)
{
    return level ? level->size : 0;
}

} // namespace

AssetsManager::AssetsManager()
{
    // Thrown before the pointer is set; no destructor runs for the rejected object, so the first
    // instance stays registered.
    if (g_assetsManager)
        throw std::logic_error("AssetsManager already exists");
    g_assetsManager = this;
    const ControlClient* control = Control();
    // Without a control record, or with a smaller value in it, the minimum applies. The days
    // become seconds below: 7 days would be 604800.
    const std::int64_t days
        = std::max<std::int64_t>(MIN_CACHE_EXPIRATION_DAYS, control ? control->bundlesCacheExpiration : 0);
    Engine::AssetBundleCache::SetExpirationDelay(days * 86400);
    // The expiry bounds the device's cache: what no run has used for longer goes now.
    Engine::AssetBundleCache::ClearExpired();
    // Both subscriptions are made only if their source exists by now; one created later is not
    // picked up.
    if (Core::OnlineCheckService* online = Core::OnlineCheckService::Instance())
        _onlineSubscription
            = online->OnStatusChanged().Subscribe([this](bool isConnected) { OnChange_OnlineStatus(isConnected); });
    if (Player* player = Player::Instance(); player && player->Quests)
        _chapterSubscription = player->Quests->OnChapterComplete().Subscribe(
            [this](const QuestChapterLibItem& chapter) { Quests_OnChapterComplete(chapter); });
}

AssetsManager::~AssetsManager()
{
    Clear();
    if (g_assetsManager == this)
        g_assetsManager = nullptr;
}

AssetsManager* AssetsManager::Instance()
{
    return g_assetsManager;
}

// A package already on its way may still answer and be marked in its plan, but with the pause set
// that answer starts no further download.
void AssetsManager::Clear()
{
    _onlineSubscription.Reset();
    _chapterSubscription.Reset();
    _downloadIsPaused = true;
}

int AssetsManager::TotalCount() const
{
    const auto* packages = PackagePlan();
    return static_cast<int>((packages ? packages->size() : 0) + LevelImporterFactory::LevelsForDownload().size());
}

// Counts packages and levels together: with two of three packages and one of four levels
// downloaded, this is 3 and TotalCount is 7. Failed entries are not counted.
int AssetsManager::UpdatedCount() const
{
    int count = 0;
    if (const auto* packages = PackagePlan())
        for (const auto& [bundle, state] : *packages)
            count += state == GameAssetsController::DOWNLOADED;
    for (const auto& [level, state] : LevelImporterFactory::LevelsForDownload())
        count += state == LevelImporterFactory::DOWNLOADED;
    return count;
}

std::uint32_t AssetsManager::TotalBytes() const
{
    std::uint32_t bytes = 0;
    if (const auto* packages = PackagePlan())
        for (const auto& [bundle, state] : *packages)
            bytes += bundle->file.size;
    for (const auto& [level, state] : LevelImporterFactory::LevelsForDownload())
        bytes += LevelSize(level);
    return bytes;
}

// A failed entry's size is in TotalBytes but not here, so the two sums stay apart until a retry
// succeeds.
std::uint32_t AssetsManager::DownloadedBytes() const
{
    std::uint32_t bytes = 0;
    if (const auto* packages = PackagePlan())
        for (const auto& [bundle, state] : *packages)
            if (state == GameAssetsController::DOWNLOADED)
                bytes += bundle->file.size;
    for (const auto& [level, state] : LevelImporterFactory::LevelsForDownload())
        if (state == LevelImporterFactory::DOWNLOADED)
            bytes += LevelSize(level);
    return bytes;
}

// Renews the plans for the coming chapters but starts no download; the caller does that
// separately.
void AssetsManager::CheckAssetsForUpdate(bool checkLevels)
{
    const ControlClient* control = Control();
    std::int32_t count = control ? control->chaptersCountForReloading : 0;
    // A missing control record gives 0 as well, so control is not null past this point.
    if (count == 0)
        return;
    // -1 asks for as many chapters as there are; the minimum below then cuts the range at the last
    // one.
    if (count == -1)
        count = control->lastChapter;
    // Summed wide: a saved chapter order near the int limits must not wrap.
    const std::int64_t last
        = std::min(std::int64_t{CurrentChapterOrder()} + count - 1, std::int64_t{control->lastChapter} - 1);
    // Chapter orders count from 0. At order 4 with count 3 and lastChapter 20 this is min(6, 19) =
    // 6; with count -1 it is min(23, 19) = 19. Quests_OnChapterComplete compares against this
    // value to decide when to plan again.
    _lastLoadedChapter = Helpers::NVExtension::ClampToInt32(last);
    auto planning = std::make_unique<Core::ParallelProcess>(false, "");
    planning->AddSyncAction([count] {
        if (GameAssetsController* assets = GameAssetsController::Instance())
            assets->GetAssetsForUpdate(count);
    });
    if (checkLevels)
        planning->AddAsyncAction([](Core::Process::DoneCallback done) {
            // The callback keeps a copy of done, so this step of the process ends only when the
            // importer answers.
            LevelImporterFactory::GetLevelsForUpdate([done](LevelImporterFactory::LevelsMap&) { done(); });
        });
    // Nothing waits for it; a later plan replaces it.
    _planning = std::move(planning);
    _planning->Execute();
}

// Starting with skipWithError false gives failed entries another try.
void AssetsManager::UpdateAssets()
{
    _hasErrors = false;
    DownloadBundles(false);
}

// Going offline does not cancel the running request; it only keeps its answer from starting the
// next one. Coming back online starts again at the first unfinished entry, failed ones included.
void AssetsManager::OnChange_OnlineStatus(bool isConnected)
{
    _downloadIsPaused = !isConnected;
    if (!isConnected)
        return;
    _hasErrors = false;
    DownloadBundles(false);
}

// Entries are matched by pointer; a bundle that is no longer in the plan changes nothing.
void AssetsManager::SetBundleState(const Core::BundleLibItem* bundle, std::int32_t state)
{
    if (auto* plan = PackagePlan())
        for (auto& entry : *plan)
            if (entry.first == bundle)
                entry.second = state;
}

// Once a package fails, the rest of the pass runs with skipWithError true and steps over all
// failed packages, those from earlier passes included.
void AssetsManager::DownloadBundles(bool skipWithError)
{
    auto* plan = PackagePlan();
    // Without a plan the iterator is only a placeholder; the test below checks plan first and so
    // does not compare it.
    const auto next = plan ? FirstUndone(*plan, skipWithError) : GameAssetsController::DownloadPlan::iterator{};
    if (!plan || next == plan->end()) {
        // Levels begin with false whatever happened to the packages, so failed levels are tried
        // again.
        DownloadLevels(false);
        return;
    }
    Core::BundleLibItem* bundle = next->first;
    // Handlers may be called after the manager is gone, so each tests this before it touches a
    // member.
    const std::weak_ptr<char> life = _life;
    // A restart's library load while the file is on its way frees the record:
    // the answer then belongs to no plan and is dropped.
    const auto recordIsLoaded = [bundle, id = bundle->id] {
        const Core::BundleLibrary* library = Core::BundleLibrary::Instance();
        return library && library->GetFirstItemById(id) == bundle;
    };
    // A new pass replaces the level step of the one before, as it replaces its loader.
    _levelStep.reset();
    _loader = Core::WebAssetBundleLoader::Create(*bundle);
    _loader->HandleOnStart([this, life, bundle](Engine::WebRequest* request) {
        if (!life.expired())
            _onStart.Raise(bundle, request);
    });
    _loader->HandleOnComplete(
        [this, life, bundle, skipWithError, recordIsLoaded](const std::shared_ptr<Engine::AssetBundle>&) {
            if (life.expired() || !recordIsLoaded())
                return;
            // The next download replaces the loader that is reporting.
            const std::shared_ptr<Core::WebAssetBundleLoader> reporting = _loader;
            // The plan is updated before the event is raised, so a listener that reads
            // UpdatedCount finds this package included.
            SetBundleState(bundle, GameAssetsController::DOWNLOADED);
            DownloadsBundlesData::Finished(DOWNLOAD_TYPE, *bundle, reporting->LoadingStartTimestamp, "complete").Log();
            _onComplete.Raise(bundle);
            // Read after the listeners have run, so a pause set by one of them takes effect here.
            if (!_downloadIsPaused)
                DownloadBundles(skipWithError);
        });
    _loader->HandleOnError([this, life, bundle, recordIsLoaded](const std::string&) {
        if (life.expired() || !recordIsLoaded())
            return;
        const std::shared_ptr<Core::WebAssetBundleLoader> reporting = _loader;
        Engine::Log::Error("AssetManager. Error download: " + bundle->file.binary);
        SetBundleState(bundle, GameAssetsController::FAILED);
        DownloadsBundlesData::Finished(DOWNLOAD_TYPE, *bundle, reporting->LoadingStartTimestamp, "failed").Log();
        _onError.Raise(bundle);
        // With false, FirstUndone could pick the package that has just failed again and again.
        if (!_downloadIsPaused)
            DownloadBundles(true);
    });
    // Called last, when the start, complete and error handlers are all attached.
    _loader->ProcessRequest(false);
}

void AssetsManager::DownloadLevels(bool skipWithError)
{
    auto& levels = LevelImporterFactory::LevelsForDownload();
    const auto next = FirstUndone(levels, skipWithError);
    if (next == levels.end()) {
        _downloadIsPaused = true;
        // Covers packages and levels alike: 7 planned and 6 downloaded leaves 1, so _hasErrors is
        // set and listeners get false.
        const int undone = TotalCount() - UpdatedCount();
        _hasErrors = undone > 0;
        _onAllAssetsLoaded.Raise(undone < 1);
        return;
    }
    const LevelLibItem* level = next->first;
    // Level downloads raise the events with a null bundle, which tells them apart from package
    // downloads.
    _onStart.Raise(nullptr, nullptr);
    // Replacing the token expires the previous step's weak copy, so an older answer or delayed
    // call is dropped.
    _levelStep = std::make_shared<char>();
    const std::weak_ptr<char> step = _levelStep;
    LevelImporterFactory::DownloadFromServer(
        level->file,
        // The id is read now: a restart's library load may free the record before the answer.
        [this, step, level, levelId = level->id, skipWithError](const std::optional<std::string>& text,
                                                                const std::string& error, const std::string&) {
            if (step.expired())
                return;
            auto& plan = LevelImporterFactory::LevelsForDownload();
            // Looked up afresh, because the plan may have changed during the download. A level no
            // longer in it is not marked, but its event is still raised.
            const auto entry = plan.find(level);
            // A text that does not import comes with an error and is not stored.
            const bool downloaded = text && !text->empty() && error.empty();
            if (entry != plan.end())
                entry->second = downloaded ? LevelImporterFactory::DOWNLOADED : LevelImporterFactory::DOWNLOAD_FAILED;
            if (!downloaded) {
                Engine::Log::Error(Engine::CompositeFormat("AssetManager. Error download level id: {0}", {levelId}));
                _onError.Raise(nullptr);
            } else {
                _onComplete.Raise(nullptr);
            }
            // After one failure the flag stays true for the rest of the pass: level 2 failing
            // passes true, and level 3 succeeding passes true on.
            if (!_downloadIsPaused)
                DownloadLevelsLater(!downloaded || skipWithError);
        },
        LevelSize(level));
}

void AssetsManager::DownloadLevelsLater(bool skipWithError)
{
    // A fresh token for the wait itself: if DownloadBundles starts a new pass in the meantime, it
    // resets the token and this call does nothing.
    _levelStep = std::make_shared<char>();
    const std::weak_ptr<char> step = _levelStep;
    Engine::Tweens::DelayedCall(
        LEVEL_DOWNLOAD_DELAY,
        [this, step, skipWithError] {
            if (!step.expired())
                DownloadLevels(skipWithError);
        },
        true);
}

// Frees what the finished chapter used and, when the planned chapters are about to run out, plans
// and downloads the next ones.
void AssetsManager::Quests_OnChapterComplete(const QuestChapterLibItem& chapter)
{
    GameAssetsController* assets = GameAssetsController::Instance();
    const ControlClient* control = Control();
    if (Core::BundleLibItem* bundle = chapter.AssetBundle(); bundle && assets) {
        // A chapter may draw on a package every screen shares (the shared
        // art): letting that go would destroy what the whole game still shows.
        if (auto factory = assets->TryGetFactoryInCache(bundle); factory && !assets->HoldsForTheRun(factory.get()))
            assets->DestroyAssetFactory(factory, true);
        // -1 without a library can't match the last chapter, since order + 1 is then 0 and
        // lastChapter is tested to be nonzero. With lastChapter 20, only order 19 keeps its cached
        // package.
        const int order = QuestChapterLibrary::Instance() ? QuestChapterLibrary::Instance()->GetItemOrder(&chapter) : -1;
        const std::int32_t lastChapter = control ? control->lastChapter : 0;
        if (lastChapter != 0 && order + 1 == lastChapter)
            Engine::Log::Info("Prevent delete last chapter bundle cache");
        else
            assets->DeleteBundleFromCache(*bundle);
    }
    // The packages of the chapter's quests are removed from the cache too; quests without a record
    // or a package are passed over.
    if (assets && QuestLibrary::Instance())
        for (const QuestChainData& chain : chapter.quests)
            for (const ChainInfo& entry : chain.list)
                if (const QuestLibItem* quest = QuestLibrary::Instance()->GetItem(entry.questId))
                    if (Core::BundleLibItem* bundle = quest->BundleLibItem())
                        assets->DeleteBundleFromCache(*bundle);
    const std::int32_t beforeEnd = control ? control->chaptersCountBeforeEnd : 0;
    // With _lastLoadedChapter 6 and chaptersCountBeforeEnd 1, this holds at order 5 only. The
    // 64-bit operands keep the subtraction from overflowing.
    if (std::int64_t{CurrentChapterOrder()} == std::int64_t{_lastLoadedChapter} - beforeEnd) {
        CheckAssetsForUpdate(false);
        // While offline the new plan simply waits; OnChange_OnlineStatus starts on it when the
        // connection returns.
        if (Core::InternetChecker::IsConnectionAvailable()) {
            // A finished pass leaves the pause set, and with it still set the chain would stop
            // after one package.
            _downloadIsPaused = false;
            _hasErrors = false;
            DownloadBundles(false);
        }
    }
}

} // namespace Norvellan::Game
