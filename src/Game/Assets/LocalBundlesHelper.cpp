/*
 * Brings the device cache in line with a library document: fetches the packages it lacks, and
 * deletes copies once a document is rejected or accepted. A check builds one parallel process with
 * a download per lacking package, keeps it in a shared list while it runs, and shows its progress
 * on the welcome screen. The first failure stops the remaining downloads and reports false;
 * success is reported after the progress bar has caught up. Both clean-ups compare two documents
 * and delete the packages that differ.
 */
#include "Game/Assets/LocalBundlesHelper.h"

#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/ParallelProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Assets/LocalBundleUpdatingProcess.h"
#include "Game/Assets/SpecialProgressProvider.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/GameLibraryController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibrariesDataUtil.h"
#include "Game/UI/WelcomeScreen.h"

#include <algorithm>
#include <list>
#include <memory>

namespace Norvellan::Game {

namespace {

// One check in flight: its download process and the caller's callback.
struct UpdateRun {
    std::unique_ptr<Core::ParallelProcess> process;
    LocalBundlesHelper::Done onDone;
    // Set by the first outcome; later callbacks of the same run see it and return.
    bool finished = false;
};

// Runs in flight, so their processes live until they end; a run whose
// results were dropped while the application closes stays until exit.
std::list<std::shared_ptr<UpdateRun>>& Runs()
{
    static std::list<std::shared_ptr<UpdateRun>> runs;
    return runs;
}

// Ends a run once: the progress goes back to the loading process, the caller
// learns the outcome, and the run is released after the current callbacks
// (its process may still be reporting).
void Finish(const std::shared_ptr<UpdateRun>& run, bool success)
{
    if (run->finished)
        return;
    run->finished = true;
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->DisableSpecialProgress();
    if (run->onDone)
        run->onDone(success);
    // The lambda's own copy of the pointer keeps the run alive until the main thread removes it
    // from the list.
    Core::Juggler::EnqueueInMainThread([run] { Runs().remove(run); });
}

std::vector<const Core::BundleLibItem*> AsConst(const std::vector<Core::BundleLibItem*>& bundles)
{
    return {bundles.begin(), bundles.end()};
}

void DeleteFromCache(const std::vector<Core::BundleLibItem*>& bundles)
{
    if (bundles.empty())
        return;
    if (Core::AssetsController* assets = Core::AssetsController::Instance())
        assets->DeleteBundlesFromCache(AsConst(bundles));
    else
        Core::Debug::LogWarning("LocalBundlesHelper: no assets controller, the cache is left as it is");
}

} // namespace

// True when the package is neither cached nor shipped. With no assets controller it counts as not
// cached, so only a shipped copy spares the download.
bool LocalBundlesHelper::CheckLocalBundleNeedUpdate(const Core::BundleLibItem& bundle)
{
    const Core::AssetsController* assets = Core::AssetsController::Instance();
    const bool inCache = assets && assets->CheckBundleIsInCache(bundle);
    return !inCache && !Core::AssetsHelper::CheckUrlInStreamingAssets(bundle.file.binary);
}

void LocalBundlesHelper::CheckAndUpdateLocalBundles(const std::vector<Core::BundleLibItem*>& bundles, Done onDone)
{
    // Tested before the connection, so an empty list succeeds offline too.
    if (bundles.empty()) {
        onDone(true);
        return;
    }
    if (!Core::InternetChecker::IsConnectionAvailable()) {
        onDone(false);
        return;
    }
    auto run = std::make_shared<UpdateRun>();
    run->process = std::make_unique<Core::ParallelProcess>(true, PROCESS_TAG);
    run->onDone = std::move(onDone);
    // The process belongs to the run and stores these callbacks; a strong pointer in them would
    // form a cycle and the run would never be freed.
    const std::weak_ptr<UpdateRun> weak = run;
    auto onFail = [weak] {
        const std::shared_ptr<UpdateRun> failed = weak.lock();
        if (!failed || failed->finished)
            return;
        failed->process->KillIfIncomplete();
        Finish(failed, false);
    };
    std::uint32_t total = 0;
    for (const Core::BundleLibItem* bundle : bundles) {
        if (!bundle || !CheckLocalBundleNeedUpdate(*bundle))
            continue;
        // Weighted by file size: packages of 30 and 10 get weights 30 and 10, and total becomes
        // 40.
        run->process->AddItem(std::make_unique<LocalBundleUpdatingProcess>(*bundle, onFail))
            .SetWeight(static_cast<float>(bundle->file.size));
        total += bundle->file.size;
    }
    // Nothing to fetch: the run was never listed and no special progress was enabled, so the
    // caller is answered directly, without Finish.
    if (run->process->IsEmpty()) {
        run->onDone(true);
        return;
    }
    // Must come before Execute: the callbacks hold only weak pointers, so without this entry the
    // run would die when this function returns.
    Runs().push_back(run);
    if (WelcomeScreen* screen = WelcomeScreen::Instance())
        screen->EnableSpecialProgress(std::make_shared<SpecialProgressProvider>(*run->process, total));
    run->process->Execute([weak] {
        const std::shared_ptr<UpdateRun> done = weak.lock();
        if (!done || done->finished)
            return;
        WelcomeScreen* screen = WelcomeScreen::Instance();
        // Without a screen there is no bar to wait for, so the run ends at once.
        if (!screen) {
            Finish(done, true);
            return;
        }
        screen->UpdateProgressBar();
        screen->progressbar.WaitTillAnimationComplete([weak] {
            if (const std::shared_ptr<UpdateRun> waited = weak.lock())
                Finish(waited, true);
        });
    });
}

// Deletes what the rejected document has different from the current one. With no current document
// there is nothing to compare against, and the cache stays untouched.
void LocalBundlesHelper::CleanupAfterReject(LibrariesData& rejectedLibrariesData)
{
    const GameLibraryController* library = GameLibraryController::Instance();
    if (!library || !library->CurrentData())
        return;
    DeleteFromCache(LibrariesDataUtil::GetDifferentBundles(rejectedLibrariesData, *library->CurrentData()));
}

void LocalBundlesHelper::CleanupAfterAccept(LibrariesData& previousLibrariesData, LibrariesData& acceptedLibrariesData)
{
    std::vector<Core::BundleLibItem*> different
        = LibrariesDataUtil::GetDifferentBundles(previousLibrariesData, acceptedLibrariesData);
    // The cache keeps one copy per file name: a name the accepted document
    // still uses holds its copy, just fetched by the start check.
    std::erase_if(different, [&acceptedLibrariesData](Core::BundleLibItem* bundle) {
        // If the differing records name files x and y and the accepted document still uses x, only
        // y stays in the list to be deleted. A record with an empty file entry never matches, so
        // it stays listed.
        return std::any_of(acceptedLibrariesData.bundle.begin(), acceptedLibrariesData.bundle.end(),
                           [bundle](Core::BundleLibItem& accepted) {
                               return !bundle->file.binary.empty()
                                      && accepted.GetFileNameFromUrl() == bundle->GetFileNameFromUrl();
                           });
    });
    DeleteFromCache(different);
    const ControlLibrary* control = ControlLibrary::Instance();
    if (!control || !control->Client() || !control->Client()->bundlesManualDeleteEnabled)
        return;
    if (Core::AssetsController* assets = Core::AssetsController::Instance()) {
        std::vector<const Core::BundleLibItem*> kept;
        // Iterates by reference because the addresses are kept: they point into the accepted
        // document and must stay valid through the call below.
        for (const Core::BundleLibItem& bundle : acceptedLibrariesData.bundle)
            kept.push_back(&bundle);
        assets->DeleteBundlesFromCacheManuallyWithExceptions(kept);
    }
}

} // namespace Norvellan::Game
