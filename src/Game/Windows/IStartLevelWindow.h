#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

#include <vector>

namespace Norvellan::Game {

// The start-level (and restart-level) window as its start boost buttons use it.
class IStartLevelWindow {
public:
    virtual ~IStartLevelWindow() = default;
    // The boosts chosen for the level, read when it starts.
    virtual std::vector<StartLevelBoostInfo>& ChosenBoosts() = 0;
    // The boost just received in this window for an advert; 0 when none.
    virtual int LastGotBoostAfterAdv() const = 0;
    virtual void SetUnlimitedBoostHint(Engine::Vector3 position, int boostId) = 0;
    // Unless shown already, the bubble about the event's doubled jet.
    virtual void ShowDoubleJetTextBubble() = 0;
};

} // namespace Norvellan::Game
