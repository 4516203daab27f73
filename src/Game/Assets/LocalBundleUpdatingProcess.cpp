/*
 * Downloads one package through a web loader and turns the loader's answer into the end of a
 * process. Execution creates the loader, attaches both handlers and only then starts the request.
 * Either handler logs the outcome and completes the process, a failure calling the owner's
 * callback first. A result is dropped when the process is gone, cleanup has cleared its package
 * record or the application is closing.
 */
#include "Game/Assets/LocalBundleUpdatingProcess.h"

#include "App/App.h"
#include "CommonCore/Assets/WebAssetBundleLoader.h"
#include "Core/CompositeFormat.h"
#include "Core/Log.h"
#include "Game/Analytics/DownloadsBundlesData.h"
#include "Game/UI/WelcomeScreen.h"

#include <utility>

namespace Norvellan::Game {

LocalBundleUpdatingProcess::LocalBundleUpdatingProcess(const Core::BundleLibItem& bundle, std::function<void()> onFail)
    : _bundle(bundle), _onFailHandler(std::move(onFail))
{
}

bool LocalBundleUpdatingProcess::IsApplicationClosing()
{
    return !Engine::App::Instance() || !WelcomeScreen::Instance();
}

void LocalBundleUpdatingProcess::PerformExecute()
{
    _loader = Core::WebAssetBundleLoader::Create(*_bundle);
    // The handlers capture this, so each tests the life token first: the loader may report after
    // the process is destroyed.
    const std::weak_ptr<const void> life = WatchLife();
    _loader->HandleOnComplete([this, life](const std::shared_ptr<Engine::AssetBundle>&) {
        if (!life.expired())
            OnComplete();
    });
    _loader->HandleOnError([this, life](const std::string& error) {
        if (!life.expired())
            OnFail(error);
    });
    _loader->ProcessRequest(false);
}

void LocalBundleUpdatingProcess::PerformCleanup()
{
    // With the record empty, OnComplete and OnFail return early, so a result after cleanup does
    // nothing.
    _bundle.reset();
    _loader.reset();
    _onFailHandler = nullptr;
}

void LocalBundleUpdatingProcess::PerformProgressionAbort()
{
    if (_loader)
        _loader->Abort();
}

void LocalBundleUpdatingProcess::OnComplete()
{
    if (IsApplicationClosing() || !_bundle)
        return;
    Engine::Log::Info(Engine::CompositeFormat("Download complete: uri={0}, bundle id={1}",
                                              {_bundle->file.binary, _bundle->id}));
    LogDownload("complete");
    SetComplete();
}

void LocalBundleUpdatingProcess::OnFail(const std::string& error)
{
    if (IsApplicationClosing() || !_bundle)
        return;
    Engine::Log::Error(Engine::CompositeFormat("Download error={0}, uri={1}, bundle id={2}",
                                               {error, _bundle->file.binary, _bundle->id}));
    LogDownload("failed");
    // onFail stops the whole check, which aborts and cleans up this process
    // while its loader is still reporting: keep both alive until the end.
    const std::weak_ptr<const void> life = WatchLife();
    const std::shared_ptr<Core::WebAssetBundleLoader> loader = _loader;
    const std::function<void()> onFail = _onFailHandler;
    if (onFail)
        onFail();
    // onFail may have destroyed this object, so the local token is tested before any member is
    // touched.
    if (!life.expired())
        SetComplete();
}

// Reads the record and the loader, so callers log before onFail or SetComplete can lead to
// cleanup.
void LocalBundleUpdatingProcess::LogDownload(const std::string& status) const
{
    DownloadsBundlesData::Finished(DOWNLOAD_TYPE, *_bundle, _loader->LoadingStartTimestamp, status).Log();
}

} // namespace Norvellan::Game
