/*
 * Loads groups of content packages and gives each waiting caller one result for the whole group.
 * LoadAssets queues the caller and starts the packages; each factory's handlers mark their own
 * package and call TryFinalizeLoading, which leads to Finish once no package is outstanding.
 * Handlers carry a weak copy of _alive, so replacing that token cuts off the ones already handed
 * out. PromotionPackage handles a single package through LoadFactoryWithAtlases and recognises an
 * outdated answer by its reset counter.
 */
#include "Game/Assets/AssetsLoadingHelper.h"

#include "CommonCore/Assets/AssetsController.h"
#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Log.h"
#include "Game/Assets/GameAssetsController.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {
constexpr const char* AssetsLoadingHelperDisposedMessage = "AssetsLoadingHelper :: is already disposed";
} // namespace

// The caller has to keep the returned pointer: the handlers hold the factory only weakly, and if
// it is gone when the package becomes ready, onDone is not called.
std::shared_ptr<Core::IAssetFactory> AssetsLoadingHelper::LoadFactoryWithAtlases(const Core::BundleLibItem& bundle,
                                                                                std::weak_ptr<const void> alive,
                                                                                std::function<void(bool)> onDone)
{
    std::shared_ptr<Core::IAssetFactory> factory = ControllerSource().get(bundle);
    if (!factory)
        return nullptr;
    // Shared because the error handler and the nested atlas handler both need the one callback
    // that was moved in.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(onDone));
    std::weak_ptr<Core::IAssetFactory> weak = factory;
    factory->HandleOnBundleReady([alive, done, weak] {
        std::shared_ptr<Core::IAssetFactory> ready = weak.lock();
        if (alive.expired() || !ready)
            return;
        // The owner may go away while the atlases load, so alive is tested again inside.
        ready->PreloadAllAtlases([alive, done] {
            if (!alive.expired() && *done)
                (*done)(true);
        });
    });
    factory->HandleOnBundleError([alive, done] {
        if (!alive.expired() && *done)
            (*done)(false);
    });
    return factory;
}

AssetsLoadingHelper::FactorySource AssetsLoadingHelper::ControllerSource()
{
    return {
        [](const Core::BundleLibItem& item) -> std::shared_ptr<Core::IAssetFactory> {
            Core::AssetsController* controller = Core::AssetsController::Instance();
            return controller ? controller->GetAssetFactory(&item, false) : nullptr;
        },
        [](const std::shared_ptr<Core::IAssetFactory>& factory) {
            // An event may name a package every screen shares (the shared art).
            if (const GameAssetsController* game = GameAssetsController::Instance();
                game && game->HoldsForTheRun(factory.get()))
                return;
            if (Core::AssetsController* controller = Core::AssetsController::Instance())
                controller->DestroyAssetFactory(factory, true);
        },
    };
}

// Dropping null items here lets ProcessBundlesLoading dereference each entry's item. Duplicates
// are kept as separate entries.
AssetsLoadingHelper::AssetsLoadingHelper(const std::vector<const Core::BundleLibItem*>& bundles, FactorySource source)
    : _source(std::move(source))
{
    for (const Core::BundleLibItem* item : bundles)
        if (item)
            _bundles.push_back(std::make_unique<AssetLoadingData>(item));
}

// A finished set is not loaded again: after an error, later callers get false at once.
void AssetsLoadingHelper::LoadAssets(std::function<void(bool)> onDone)
{
    switch (_state) {
    case AssetManagerState::Empty:
        if (onDone)
            _onDone.push_back(std::move(onDone));
        // Set before the packages start, because ProcessBundlesLoading and TryFinalizeLoading both
        // give up in any other state.
        _state = AssetManagerState::Loading;
        ProcessBundlesLoading();
        return;
    case AssetManagerState::Loading:
        if (onDone)
            _onDone.push_back(std::move(onDone));
        return;
    case AssetManagerState::Ready:
        if (onDone)
            onDone(true);
        return;
    case AssetManagerState::Error:
        if (onDone)
            onDone(false);
        return;
    case AssetManagerState::Disposed:
        throw std::logic_error(AssetsLoadingHelperDisposedMessage);
    }
}

void AssetsLoadingHelper::ProcessBundlesLoading()
{
    const std::weak_ptr<char> alive = _alive;
    // Handlers may finish (and the waiters clear or dispose the loader)
    // before PreloadAllAssets returns: every step re-checks.
    for (std::size_t i = 0; i < _bundles.size(); ++i) {
        // This raw pointer stays valid as long as the token does: Clear and Dispose, which drop
        // the entries, also replace _alive.
        AssetLoadingData* bundle = _bundles[i].get();
        bundle->SetLoading();
        std::shared_ptr<Core::IAssetFactory> factory = _source.get ? _source.get(*bundle->BundleLibItem()) : nullptr;
        // The token is tested first, since reading _state needs the loader to exist still.
        if (alive.expired() || _state != AssetManagerState::Loading)
            return;
        if (!factory) {
            // Nothing would ever report this package: the set fails now.
            bundle->SetError();
            // With three packages and no factory for the second, callers hear false now, the third
            // is not requested, and a later report from the first no longer changes the result.
            Finish(false);
            return;
        }
        bundle->SetFactory(factory);
        const std::weak_ptr<char> token = _alive;
        factory->HandleOnBundleError([this, token, bundle] {
            // Only a package's first report counts; an error after ready, or ready after an error,
            // is ignored.
            if (token.expired() || bundle->State() != AssetLoadingDataState::Loading)
                return;
            bundle->SetError();
            TryFinalizeLoading();
        });
        // Comes after the error handler is attached, so that a failure during this call is heard.
        factory->PreloadAllAssets([this, token, bundle] {
            if (token.expired() || bundle->State() != AssetLoadingDataState::Loading)
                return;
            bundle->SetReady();
            TryFinalizeLoading();
        });
        if (alive.expired() || _state != AssetManagerState::Loading)
            return;
    }
    // A set without packages has nothing to wait for.
    TryFinalizeLoading();
}

// Waits for the whole set even after a failure: Ready, Error, Loading returns here, and when the
// third becomes Ready the set finishes with false. Packages not yet started are Empty and hold the
// set open too.
void AssetsLoadingHelper::TryFinalizeLoading()
{
    if (_state != AssetManagerState::Loading)
        return;
    bool failed = false;
    for (const auto& bundle : _bundles) {
        if (bundle->State() == AssetLoadingDataState::Error)
            failed = true;
        else if (bundle->State() != AssetLoadingDataState::Ready)
            return;
    }
    Finish(!failed);
}

void AssetsLoadingHelper::Finish(bool success)
{
    _state = success ? AssetManagerState::Ready : AssetManagerState::Error;
    // The list is moved out so that callbacks may call LoadAssets, Clear or Dispose, or destroy
    // the loader, while the loop runs over a local copy.
    std::vector<std::function<void(bool)>> waiting = std::move(_onDone);
    _onDone.clear();
    for (auto& callback : waiting)
        callback(success);
}

std::shared_ptr<Core::IAssetFactory> AssetsLoadingHelper::GetBundleFactory(const Core::BundleLibItem* bundleLibItem) const
{
    // A failed set gives out nothing, even for those of its packages that did load.
    if (_state != AssetManagerState::Ready)
        return nullptr;
    const auto found = std::find_if(_bundles.begin(), _bundles.end(), [bundleLibItem](const auto& bundle) {
        return bundle->BundleLibItem() == bundleLibItem;
    });
    return found == _bundles.end() ? nullptr : (*found)->AssetFactory();
}

// With the packages gone, the next LoadAssets has an empty set and answers true at once.
void AssetsLoadingHelper::Clear()
{
    _onDone.clear();
    _state = AssetManagerState::Empty;
    _bundles.clear();
    // Handlers of the dropped packages must not reach this loader again.
    _alive = std::make_shared<char>();
}

void AssetsLoadingHelper::Dispose()
{
    if (_state == AssetManagerState::Disposed) {
        Engine::Log::Error(AssetsLoadingHelperDisposedMessage);
        return;
    }
    _state = AssetManagerState::Disposed;
    _onDone.clear();
    // Replaced before the factories are destroyed, so a handler that fires during destruction does
    // nothing.
    _alive = std::make_shared<char>();
    std::vector<std::unique_ptr<AssetLoadingData>> bundles = std::move(_bundles);
    _bundles.clear();
    for (const auto& bundle : bundles) {
        if (bundle->AssetFactory() && _source.destroy)
            _source.destroy(bundle->AssetFactory());
        // Comes after destroy, which was passed a reference to this entry's own factory pointer.
        bundle->Dispose();
    }
}

const Core::BundleLibItem* PromotionPackage::Find(std::int32_t bundleId)
{
    Core::BundleLibrary* bundles = Core::BundleLibrary::Instance();
    _bundle = bundles ? bundles->GetItem(bundleId) : nullptr;
    return _bundle;
}

// A call turned away by the first test, or one that gets no factory, does not call onDone.
void PromotionPackage::Load(std::function<void(bool)> onDone)
{
    if (_ready || !Core::InternetChecker::IsConnectionAvailable() || _loading || !_bundle)
        return;
    _loading = true;
    // The counter is captured by value: a load started at 3 finds 4 after one Reset and stops.
    auto finish = std::make_shared<std::function<void(bool)>>(
        [this, resets = _resets, onDone = std::move(onDone)](bool success) {
            if (resets != _resets)
                return;
            _loading = false;
            _ready = success;
            if (onDone)
                onDone(success);
        });
    // A package loaded before answers within the call: its answer waits until
    // the factory is kept, so the caller can make things from it.
    auto inCall = std::make_shared<bool>(true);
    // An optional tells "no answer yet" from an answer of false.
    auto early = std::make_shared<std::optional<bool>>();
    _factory
        = AssetsLoadingHelper::LoadFactoryWithAtlases(*_bundle, _life.Watch(), [finish, inCall, early](bool success) {
              if (*inCall)
                  *early = success;
              else
                  (*finish)(success);
          });
    *inCall = false;
    if (!_factory) {
        // Taken back so that a later Load can try again.
        _loading = false;
        return;
    }
    if (*early)
        (*finish)(**early);
}

void PromotionPackage::Reset()
{
    // The raised count silences a running load, so a new one may start straight away.
    ++_resets;
    _factory.reset();
    _ready = false;
    _loading = false;
}

} // namespace Norvellan::Game
