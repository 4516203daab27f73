#pragma once

#include "Game/UI/Transitions/UiTransition.h"

namespace Norvellan::Game {

// A battle pass part of the win screens; the passes make the concrete ones.
class BattlePassWinTransition : public UiTransition {
public:
    UiTransition* shineTransition = nullptr;

    // The tickets start flying out of the win screen.
    virtual void onTicketsStartOut() = 0;
};

} // namespace Norvellan::Game
