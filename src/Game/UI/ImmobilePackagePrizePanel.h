#pragma once

#include "Game/UI/ReminderIco.h"

namespace Norvellan::Game {

// The package prize's icon over its decor object on location 1.
class ImmobilePackagePrizePanel : public ReminderIco {
public:
    using ReminderIco::Init;
    void Init(Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera, float verticalOffset);

    // While the player has a package prize controller and location 1 is the
    // current scene.
    bool CanShow() const override;
};

} // namespace Norvellan::Game
