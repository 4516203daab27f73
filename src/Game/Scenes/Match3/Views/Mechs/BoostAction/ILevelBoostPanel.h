#pragma once

#include "Core/Event.h"
#include "Game/Scenes/Match3/LiveInstance.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// The level's boost panel as the boost-action view uses it: the player's
// choice of an in-level boost (by its id: 4 hammer, 5 maul, 6 glove; the
// panel has covered the screen with its level hider panel by then), and the
// reset that hides the hider and refreshes the buttons; the button of a
// boost id, where the double-jet show starts. While it lives it is Instance.
class ILevelBoostPanel : public LiveInstance<ILevelBoostPanel> {
public:
    virtual ~ILevelBoostPanel() = default;
    virtual Engine::Event<int>& OnBoostChosen() = 0;
    virtual void ClearState() = 0;
    // None for an id the panel has no button for.
    virtual Engine::Transform* GetBoostButtonTransform(int boostId) const = 0;
};

} // namespace Norvellan::Game
