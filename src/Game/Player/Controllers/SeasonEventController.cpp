#include "Game/Player/Controllers/SeasonEventController.h"

#include "CommonCore/Assets/IAssetFactory.h"

#include <utility>

namespace Norvellan::Game {

SeasonEventController::SeasonEventController() = default;

SeasonEventController::~SeasonEventController() = default;

void SeasonEventController::SetUiBundleFactory(std::shared_ptr<Core::IAssetFactory> factory)
{
    _uiBundleFactory = std::move(factory);
    _waitingForUiBundle = false;
}

Engine::EventSubscription SeasonEventController::HandleOnBundlePreloaded(const std::string& bundleName,
                                                                         std::function<void()> onDone)
{
    if (bundleName != UI_BUNDLE || !_uiBundleFactory || !onDone)
        return {};
    if (_uiBundleFactory->BundleIsReady()) {
        onDone();
        return {};
    }
    Engine::EventSubscription subscription = _uiBundlePreloaded.Subscribe(std::move(onDone));
    if (!_waitingForUiBundle) {
        _waitingForUiBundle = true;
        std::weak_ptr<bool> alive = _alive;
        _uiBundleFactory->HandleOnBundleReady([this, alive] {
            if (!alive.expired())
                OnUiBundleReady();
        });
    }
    return subscription;
}

void SeasonEventController::OnUiBundleReady()
{
    _waitingForUiBundle = false;
    // Each waiting callback runs once: the list is emptied before they run.
    Engine::Event<> waiting = std::move(_uiBundlePreloaded);
    waiting.Raise();
}

} // namespace Norvellan::Game
