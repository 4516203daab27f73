#include "Game/Scenes/BaseScene.h"

namespace Norvellan::Game {

void BaseScene::Activate()
{
    _isActive = true;
    PerformActivate();
    OnActivate.Raise();
}

void BaseScene::Deactivate()
{
    OnDeactivate.Raise();
    PerformDeactivate();
    _isActive = false;
}

void BaseScene::Dispose()
{
    if (_isActive)
        Deactivate();
    PerformDispose();
}

} // namespace Norvellan::Game
