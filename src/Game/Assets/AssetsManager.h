#pragma once

#include "Core/Event.h"

#include <cstdint>
#include <memory>

namespace Engine {
class WebRequest;
}

namespace Norvellan::Core {
class BundleLibItem;
class Process;
class WebAssetBundleLoader;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class QuestChapterLibItem;

// Downloads in the background, one at a time, the packages of the download
// plan into the device cache (not into memory), then the level files the
// level loader marked. Follows the network (pausing while it is away) and the
// player's chapters: a completed chapter's packages leave the cache, and near
// the end of the planned range the next range is planned and fetched.
// Created by player finalisation; one at a time (Instance). Main thread only.
class AssetsManager {
public:
    static constexpr const char* DOWNLOAD_TYPE = "in_session";
    // The engine's cache keeps unused packages at least this long.
    static constexpr std::int32_t MIN_CACHE_EXPIRATION_DAYS = 30;
    static constexpr float LEVEL_DOWNLOAD_DELAY = 0.05f;

    // Throws std::logic_error while another lives.
    AssetsManager();
    ~AssetsManager();
    AssetsManager(const AssetsManager&) = delete;
    AssetsManager& operator=(const AssetsManager&) = delete;

    static AssetsManager* Instance();

    // (package or null for a level, its request or null)
    Engine::Event<Core::BundleLibItem*, Engine::WebRequest*>& OnStart_AssetDownload() { return _onStart; }
    Engine::Event<Core::BundleLibItem*>& OnComplete_AssetDownload() { return _onComplete; }
    Engine::Event<Core::BundleLibItem*>& OnError_AssetDownload() { return _onError; }
    // The plans have been worked through: true when nothing is left undone.
    Engine::Event<bool>& OnAllAssetsLoaded() { return _onAllAssetsLoaded; }

    bool DownloadIsPaused() const { return _downloadIsPaused; }
    void SetDownloadIsPaused(bool paused) { _downloadIsPaused = paused; }
    bool HasErrors() const { return _hasErrors; }
    // The last chapter order the current plan covers.
    std::int32_t LastLoadedChapter() const { return _lastLoadedChapter; }

    // Over the package plan and the level plan together.
    int TotalCount() const;
    int UpdatedCount() const;
    std::uint32_t TotalBytes() const;
    std::uint32_t DownloadedBytes() const;

    // Plans (packages, and levels when asked); starts no download.
    void CheckAssetsForUpdate(bool checkLevels);
    // Clears the errors and starts a pass; set the pause off first for the
    // pass to go past its first download.
    void UpdateAssets();
    // Detaches from the network and the player, and pauses.
    void Clear();

    void OnChange_OnlineStatus(bool isConnected);
    void Quests_OnChapterComplete(const QuestChapterLibItem& chapter);

private:
    void DownloadBundles(bool skipWithError);
    void DownloadLevels(bool skipWithError);
    void SetBundleState(const Core::BundleLibItem* bundle, std::int32_t state);
    void DownloadLevelsLater(bool skipWithError);

    Engine::Event<Core::BundleLibItem*, Engine::WebRequest*> _onStart;
    Engine::Event<Core::BundleLibItem*> _onComplete;
    Engine::Event<Core::BundleLibItem*> _onError;
    Engine::Event<bool> _onAllAssetsLoaded;
    bool _downloadIsPaused = true;
    bool _hasErrors = false;
    std::int32_t _lastLoadedChapter = 0;
    std::shared_ptr<Core::WebAssetBundleLoader> _loader;
    std::unique_ptr<Core::Process> _planning;
    Engine::EventSubscription _onlineSubscription;
    Engine::EventSubscription _chapterSubscription;
    std::shared_ptr<char> _life = std::make_shared<char>();
    // The level download or wait under way; replaced by the next one, or
    // dropped by a new pass, so that a replaced step does not go on.
    std::shared_ptr<char> _levelStep;
};

} // namespace Norvellan::Game
