/*
 * Loads the extra asset bundles for the skins in the current item's drop and holds the offer back
 * until they are ready. Once the offer's own factory has loaded, TryGetAdditionalAssetFactories
 * lets the subclass turn the drop into entries, and GetAdditionalAssetFactories requests a bundle
 * for each. The callbacks set flags on the entries, which IsAdditionalAssetFactoriesReady reads
 * for IsReadyToShow. The entries belong to one activation: ActivatePrepared drops them, so bundles
 * are asked for again with the next item.
 */
#include "Game/Player/Controllers/SpecialOffers/WithAdditionalFactoriesSpecialOfferController.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/DecorSkinLibItem.h"
#include "Game/Library/Items/NpcSkinLibItem.h"

#include <algorithm>

namespace Norvellan::Game {

bool WithAdditionalFactoriesSpecialOfferController::IsReadyToShow(std::int32_t timeStamp) const
{
    return BaseSpecialOfferController::IsReadyToShow(timeStamp) && IsAdditionalAssetFactoriesReady();
}

void WithAdditionalFactoriesSpecialOfferController::ActivatePrepared(std::int32_t timeStamp)
{
    // Dropping the entries also silences callbacks still on their way for the last item, as their
    // weak pointers no longer lock. It comes before the base call so that nothing started there
    // can meet old entries.
    _additionalFactories.clear();
    // A new item gets its own chance: an error of the last one's data says
    // nothing of this one's.
    _additionalFactoriesHasErrors = false;
    BaseSpecialOfferController::ActivatePrepared(timeStamp);
}

void WithAdditionalFactoriesSpecialOfferController::StartCurrentBundlePreloading(std::function<void()> onDone)
{
    const std::weak_ptr<char> alive = AliveToken();
    LoadCurrentAssetFactory([this, alive, onDone = std::move(onDone)](const FactoryPtr& factory) {
        // The token must be tested first: once it has expired, this is gone and reading
        // _isDisposed would touch freed memory.
        if (alive.expired() || _isDisposed || !factory)
            return;
        TryGetAdditionalAssetFactories(onDone);
    });
}

bool WithAdditionalFactoriesSpecialOfferController::IsAdditionalAssetFactoriesReady() const
{
    // all_of is true for an empty list, so without this test an offer whose bundles were never
    // requested would count as ready.
    if (_additionalFactories.empty())
        return false;
    return std::all_of(_additionalFactories.begin(), _additionalFactories.end(), [](const auto& entry) {
        return entry->factory && entry->factoryGot && entry->factory->BundleIsReady();
    });
}

void WithAdditionalFactoriesSpecialOfferController::TryGetAdditionalAssetFactories(std::function<void()> onDone)
{
    if (!_additionalFactories.empty()
        && std::all_of(_additionalFactories.begin(), _additionalFactories.end(),
                       [](const auto& entry) { return entry->factoryGot; }))
        return;
    // These returns leave the error flag alone, so a later call can go on once the location or the
    // subclass's own check allows it.
    if (!_currentMainBankItem || !IsLocationCurrent() || !AdditionallyCheck())
        return;
    // While a request is running, a second one would register its callbacks on the same factories
    // again.
    if (std::any_of(_additionalFactories.begin(), _additionalFactories.end(),
                    [](const auto& entry) { return entry->factoryGetInProcess; }))
        return;
    if (_currentMainBankItem->drop.empty()) {
        Core::Debug::LogErrorFormat("Drop for bank item {0} is null", _currentMainBankItem->id);
        return;
    }
    _dropData = _currentMainBankItem->GetDrops();
    // Bad drop data stays bad for this activation, so it is not tried and logged again until
    // ActivatePrepared resets the flag.
    if (_additionalFactoriesHasErrors)
        return;
    // Entries left from a failed load are used again and not built twice, so a retry goes straight
    // to requesting their bundles.
    if (!_additionalFactories.empty() || TryAddAdditionalFactories())
        GetAdditionalAssetFactories(std::move(onDone));
    else
        _additionalFactoriesHasErrors = true;
}

void WithAdditionalFactoriesSpecialOfferController::GetAdditionalAssetFactories(std::function<void()> onDone)
{
    // All entries are marked before the first request. If a callback runs at once and onDone calls
    // back into TryGetAdditionalAssetFactories, the entries still to come already count as in
    // process.
    for (const auto& entry : _additionalFactories)
        entry->factoryGetInProcess = true;
    const std::weak_ptr<char> alive = AliveToken();
    // The index and the shared copy of the entry hold up even if such a callback clears the list:
    // the loop ends at the new size and the entry lives until its turn is over.
    for (std::size_t i = 0; i < _additionalFactories.size(); ++i) {
        const std::shared_ptr<AdditionalFactoryParams> entry = _additionalFactories[i];
        // With three entries and no factory for the second, i is 1: the flags of the second and
        // third are cleared, while the first goes on loading.
        entry->factory = entry->bundle ? GetAssetFactory(*entry->bundle, false) : nullptr;
        if (!entry->factory) {
            // The entries not reached are not loading: a later request asks for them again.
            for (std::size_t j = i; j < _additionalFactories.size(); ++j)
                _additionalFactories[j]->factoryGetInProcess = false;
            return;
        }
        // Weak: the entry holds the factory, which holds these callbacks.
        const std::weak_ptr<AdditionalFactoryParams> weakEntry = entry;
        entry->factory->HandleOnBundleReady([this, alive, weakEntry, onDone] {
            const auto loaded = weakEntry.lock();
            if (alive.expired() || _isDisposed || !loaded)
                return;
            loaded->factoryGetInProcess = false;
            loaded->factoryGot = true;
            // Runs once for each bundle that gets ready, not once for the whole set; a caller that
            // needs them all must check readiness itself.
            if (onDone)
                onDone();
        });
        entry->factory->HandleOnBundleError([this, alive, weakEntry] {
            const auto failed = weakEntry.lock();
            if (alive.expired() || _isDisposed || !failed)
                return;
            // factoryGot stays false and onDone is not called, so the offer is not ready, but a
            // later request may try this bundle again.
            failed->factoryGetInProcess = false;
        });
    }
}

// Gives the log lines an id even without a current item, which then reads 0.
std::int32_t WithAdditionalFactoriesSpecialOfferController::MainItemId() const
{
    return _currentMainBankItem ? _currentMainBankItem->id : 0;
}

bool WithAdditionalFactoriesSpecialOfferController::AddDecorSkinPackage(std::int32_t skinId)
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    const DecorSkinLibItem* skin = skins ? skins->GetItem(skinId) : nullptr;
    if (!skin) {
        // The text names the bank item first, but {0} is the skin and {1} the item, so the
        // arguments stand in the opposite order.
        Core::Debug::LogErrorFormat("Банк айтем id = {1}. В либе скинов декора нет скина декора id = {0}!", skinId,
                                    MainItemId());
        return false;
    }
    if (!skin->Decor()) {
        Core::Debug::LogErrorFormat("Банк айтем id = {1}. В либе скина декора id = {0} не указан декор!", skinId,
                                    MainItemId());
        return false;
    }
    // Just the bundle is stored here; the factory is requested later, and an entry without a
    // bundle stops the loading there.
    _additionalFactories.push_back(std::make_shared<AdditionalFactoryParams>(skin->Bundle()));
    return true;
}

bool WithAdditionalFactoriesSpecialOfferController::AddNpcSkinPackage(std::int32_t skinId)
{
    NpcSkinLibrary* skins = NpcSkinLibrary::Instance();
    const NpcSkinLibItem* skin = skins ? skins->GetItem(skinId) : nullptr;
    if (!skin) {
        Core::Debug::LogErrorFormat("Банк айтем id = {1}. В либе скинов персонажей нет скина перснажа id = {0}!", skinId,
                                    MainItemId());
        return false;
    }
    if (!skin->GetNpcLibItem()) {
        Core::Debug::LogErrorFormat("Банк айтем id = {1}. В либе скина персонажа id = {0} не указан персонаж!", skinId,
                                    MainItemId());
        return false;
    }
    _additionalFactories.push_back(std::make_shared<AdditionalFactoryParams>(skin->AssetBundle()));
    return true;
}

bool WithSceneDecorSpecialOfferController::TryAddAdditionalFactories()
{
    if (_dropData.decorSkins.empty()) {
        Core::Debug::LogErrorFormat("Банк айтем id = {0}. В дропе нет скина декора!", MainItemId());
        return false;
    }
    return AddDecorSkinPackage(_dropData.decorSkins.front());
}

bool WithNpcSkinSpecialOfferController::TryAddAdditionalFactories()
{
    // The list can hold null entries, so the first is tested before its skin is read.
    if (_dropData.npcSkins.empty() || !_dropData.npcSkins.front()) {
        Core::Debug::LogErrorFormat("Банк айтем id = {0}. В дропе нет скина персонажа!", MainItemId());
        return false;
    }
    return AddNpcSkinPackage(_dropData.npcSkins.front()->skin);
}

bool WithDecorPlusNpcSkinSpecialOfferController::TryAddAdditionalFactories()
{
    // The decor skin is required and is the one that gets an entry; npcSkins is read here just to
    // add a second log line when both are absent.
    if (_dropData.decorSkins.empty()) {
        Core::Debug::LogErrorFormat("Банк айтем id = {0}. В дропе нет скина декора!", MainItemId());
        if (_dropData.npcSkins.empty())
            Core::Debug::LogErrorFormat("Банк айтем id = {0}. В дропе нет скина декора и скина персонажа", MainItemId());
        return false;
    }
    return AddDecorSkinPackage(_dropData.decorSkins.front());
}

bool WithDecorOrNpcSkinSpecialOfferController::TryAddAdditionalFactories()
{
    if (_dropData.decorSkins.empty() && _dropData.npcSkins.empty()) {
        Core::Debug::LogErrorFormat("Банк айтем id = {0}. В дропе нет ни декора ни скина!", MainItemId());
        return false;
    }
    // Each skin gets an entry, not just the first. If one fails, those already added stay in the
    // list without a factory, so the offer stays unready until the next activation.
    for (const std::int32_t skinId : _dropData.decorSkins)
        if (!AddDecorSkinPackage(skinId))
            return false;
    for (const auto& npcSkin : _dropData.npcSkins)
        if (npcSkin && !AddNpcSkinPackage(npcSkin->skin))
            return false;
    return true;
}

} // namespace Norvellan::Game
