/*
 * Tracks the season event's UI package and runs the callbacks still subscribed once it is ready
 * and its assets are loaded. The first request starts the load, later ones join it through the
 * shared event, and two flags tell idle, loading and loaded apart.
 */
#include "Game/Player/Controllers/SeasonEventController.h"

#include "CommonCore/Assets/IAssetFactory.h"

#include <utility>

namespace Norvellan::Game {

SeasonEventController::SeasonEventController() = default;

SeasonEventController::~SeasonEventController() = default;

void SeasonEventController::PlayCutscenes(const char* kind, std::function<void()> onDone)
{
    _playedCutscenes.emplace_back(kind);
    if (onDone)
        onDone();
}

void SeasonEventController::SetUiBundleFactory(std::shared_ptr<Core::IAssetFactory> factory)
{
    // A load begun with the replaced factory fails the identity check in its callbacks and changes
    // nothing, so both flags can start over.
    _uiBundleFactory = std::move(factory);
    _waitingForUiBundle = false;
    _uiBundlePreloaded = false;
}

Engine::EventSubscription SeasonEventController::HandleOnBundlePreloaded(const std::string& bundleName,
                                                                         std::function<void()> onDone)
{
    if (bundleName != UI_BUNDLE || !_uiBundleFactory || !onDone)
        return {};
    if (_uiBundlePreloaded) {
        onDone();
        return {};
    }
    // Subscribed before the load is requested, so a factory that answers within the call still
    // finds this callback.
    Engine::EventSubscription subscription = _uiBundlePreloadedEvent.Subscribe(std::move(onDone));
    if (!_waitingForUiBundle) {
        _waitingForUiBundle = true;
        std::weak_ptr<bool> alive = _alive;
        std::shared_ptr<Core::IAssetFactory> factory = _uiBundleFactory;
        factory->HandleOnBundleReady([this, alive, factory] {
            // The expiry test comes first because _uiBundleFactory is a member and may be gone.
            if (alive.expired() || factory != _uiBundleFactory)
                return;
            factory->PreloadAllAssets([this, alive, factory] {
                if (!alive.expired() && factory == _uiBundleFactory)
                    OnUiBundlePreloaded();
            });
        });
    }
    return subscription;
}

void SeasonEventController::OnUiBundlePreloaded()
{
    // Set before the callbacks run, so one that asks again is answered at once.
    _waitingForUiBundle = false;
    _uiBundlePreloaded = true;
    // Each waiting callback runs once: the list is emptied before they run.
    Engine::Event<> waiting = std::move(_uiBundlePreloadedEvent);
    waiting.Raise();
}

} // namespace Norvellan::Game
