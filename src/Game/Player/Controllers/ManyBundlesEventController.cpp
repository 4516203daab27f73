/*
 * Keeps a map of content packages by bundle name, loads them in one pass and reports when the last
 * is ready. LoadBundles marks and starts the entries, and each finished load runs a shared check
 * that calls onDone once all are ready. Waiting owners are kept in a second map of event handles,
 * which has to be emptied whenever the entries are replaced.
 */
#include "Game/Player/Controllers/ManyBundlesEventController.h"

#include <algorithm>

namespace Norvellan::Game {

std::shared_ptr<Core::IAssetFactory> ManyBundlesEventController::GetBundleFactory(EBundleName name) const
{
    const auto found = _bundles.find(name);
    return found == _bundles.end() ? nullptr : found->second->BundleFactory;
}

const Core::BundleLibItem* ManyBundlesEventController::GetBundleItem(EBundleName name) const
{
    const auto found = _bundles.find(name);
    return found == _bundles.end() ? nullptr : found->second->BundleLibItem;
}

void ManyBundlesEventController::HandleOnBundlePreloaded(EBundleName name, const void* owner,
                                                         std::function<void()> callback)
{
    const auto found = _bundles.find(name);
    if (found == _bundles.end())
        return;
    BundleData& entry = *found->second;
    if (entry.BundleReady) {
        if (callback)
            callback();
        return;
    }
    // The owner's earlier handler goes first, so the latest callback wins. Overwriting the handle
    // alone would leave the old callback in the event with no way to remove it.
    RemoveListenerOnBundlePreloaded(name, owner);
    _listeners[{name, owner}] = entry.OnBundlePreloadDone.Add(std::move(callback));
}

void ManyBundlesEventController::RemoveListenerOnBundlePreloaded(EBundleName name, const void* owner)
{
    const auto listener = _listeners.find({name, owner});
    if (listener == _listeners.end())
        return;
    if (const auto found = _bundles.find(name); found != _bundles.end())
        found->second->OnBundlePreloadDone.Remove(listener->second);
    _listeners.erase(listener);
}

bool ManyBundlesEventController::AllReady() const
{
    // Also true for an empty map or one where no entry has a library package.
    return std::all_of(_bundles.begin(), _bundles.end(),
                       [](const auto& entry) { return !entry.second->BundleLibItem || entry.second->BundleReady; });
}

void ManyBundlesEventController::LoadBundles(std::function<void()> onDone)
{
    // When nothing is left to load, the call returns without running onDone.
    if (!LibItem() || _bundles.empty() || _isAllBundlesReady || AllReady())
        return;
    if (std::any_of(_bundles.begin(), _bundles.end(), [](const auto& entry) { return entry.second->BundleLoading; }))
        return;
    // All are marked before the first load starts, so a call made from a callback during the pass
    // finds loading under way and returns.
    for (auto& [name, entry] : _bundles)
        entry->BundleLoading = entry->BundleLibItem != nullptr;
    auto onReady = [this, onDone = std::move(onDone)] {
        if (_isAllBundlesReady || !AllReady())
            return;
        // Set before onDone, so a LoadBundles call from inside it returns at once. With three
        // packages, the first two completions stop at the check above and the third gets here.
        _isAllBundlesReady = true;
        if (onDone)
            onDone();
    };
    for (auto it = _bundles.begin(); it != _bundles.end(); ++it) {
        BundleData& entry = *it->second;
        if (!entry.BundleLibItem)
            continue;
        const EBundleName name = it->first;
        // The entry is looked up by name again, since the map may have been cleared or refilled by
        // then; null tells that it is gone.
        const LoadStart start = StartBundleLoad(
            entry,
            [this, name]() -> Game::BundleData* {
                const auto found = _bundles.find(name);
                return found == _bundles.end() ? nullptr : found->second.get();
            },
            onReady);
        if (start == LoadStart::Disposed)
            return;
        if (start == LoadStart::NoFactory) {
            // The entries this pass did not start stop loading too, so a later tick retries.
            for (auto rest = std::next(it); rest != _bundles.end(); ++rest)
                rest->second->BundleLoading = false;
            return;
        }
    }
}

void ManyBundlesEventController::MakeBundleMap()
{
    // The handles belong to events of the old entries and mean nothing to the new ones.
    _listeners.clear();
    FillBundleEntries<BundleData>(_bundles);
}

void ManyBundlesEventController::ClearBundleMap()
{
    ClearBundleEntries(_bundles);
    _listeners.clear();
}

void ManyBundlesEventController::Clear()
{
    BaseEventController::Clear();
    // Left set, it would make every later LoadBundles return at once.
    _isAllBundlesReady = false;
}

} // namespace Norvellan::Game
