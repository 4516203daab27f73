/*
 * Adds to the base event a UI package that has to be loaded before the event may be shown, and a
 * start window flag kept in the save. LoadBundles starts the load, and its completion raises
 * _isAllBundlesReady, which both readiness checks require. Clear and Init lower that flag again.
 * The save's own fields are reached through DerivedSaveItem, which caches the cast record.
 */
#include "Game/Player/Controllers/DoubleKeysEventController.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Library/BundleData.h"
#include "Game/Player/Data/EventItems.h"

#include <algorithm>

namespace Norvellan::Game {

void DoubleKeysEventController::Clear()
{
    ClearBundles();
    _isAllBundlesReady = false;
    // The cached pointer leads into the record of the save being let go, so it must not outlive
    // this call.
    _derivedSaveItem = nullptr;
    BaseEventController::Clear();
}

void DoubleKeysEventController::Init()
{
    BaseEventController::Init();
    _isAllBundlesReady = false;
    FillBundles();
    DispatchInternalDataChanged();
}

bool DoubleKeysEventController::IsActive() const
{
    // Losing the connection makes the event inactive without touching its record.
    return Core::InternetChecker::IsConnectionAvailable() && BaseEventController::IsActive();
}

bool DoubleKeysEventController::IsReadyToShow() const
{
    return BaseEventController::IsReadyToShow() && _isAllBundlesReady;
}

bool DoubleKeysEventController::IsReadyToShowNoConnection() const
{
    return BaseEventController::IsReadyToShowNoConnection() && _isAllBundlesReady;
}

void DoubleKeysEventController::LoadBundles(std::function<void()> onDone)
{
    const BundleMap& bundles = Bundles();
    if (!Core::InternetChecker::IsConnectionAvailable() || !LibItem() || bundles.empty() || _isAllBundlesReady)
        return;
    // EventsController calls this on each pass for an active event, so a load in flight must block
    // a second one. These early returns leave onDone uncalled; the next pass replaces the process
    // that waits for it.
    if (std::all_of(bundles.begin(), bundles.end(), [](const auto& entry) { return entry.second->BundleReady; })
        || std::any_of(bundles.begin(), bundles.end(), [](const auto& entry) { return entry.second->BundleLoading; }))
        return;
    const auto ui = bundles.find(EBundleName::UI);
    if (ui == bundles.end())
        return;
    // Only the UI package is waited for: marking the art one too would block every retry.
    ui->second->BundleLoading = true;
    StartBundleLoad(
        *ui->second,
        [this]() -> BundleData* {
            // The entry is looked up again by name instead of being captured, because the bundles
            // may have been cleared while the load was out; the answer is then null.
            const auto found = Bundles().find(EBundleName::UI);
            return found == Bundles().end() ? nullptr : found->second.get();
        },
        [this, onDone = std::move(onDone)] {
            _isAllBundlesReady = true;
            if (onDone)
                onDone();
        });
}

DoubleKeysEventItem* DoubleKeysEventController::DerivedSaveItem() const
{
    // A record bound since the last look replaces the cached one.
    if (!_derivedSaveItem || _derivedSaveItem != EventSaveItem())
        _derivedSaveItem = dynamic_cast<DoubleKeysEventItem*>(EventSaveItem());
    return _derivedSaveItem;
}

void DoubleKeysEventController::ResetSaveData()
{
    DoubleKeysEventItem* item = DerivedSaveItem();
    if (!item)
        return;
    item->isItemPurchased = false;
    item->showedStartWindow = false;
    BaseEventController::ResetSaveData();
}

bool DoubleKeysEventController::NeedToShowStartWindow() const
{
    const DoubleKeysEventItem* item = DerivedSaveItem();
    return item && !item->showedStartWindow;
}

void DoubleKeysEventController::OnShowStartWindow()
{
    DoubleKeysEventItem* item = DerivedSaveItem();
    if (!item)
        return;
    item->showedStartWindow = true;
    DispatchInternalDataChanged();
}

} // namespace Norvellan::Game
