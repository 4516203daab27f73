/*
 * Sets every pointer and counter back to its empty value without deleting the views, which this
 * state only points to.
 */
#include "Game/Scenes/Match3/M3SceneState.h"

namespace Norvellan::Game {

void M3SceneState::Reset()
{
    jellyExchange = {};
    boardMechView = nullptr;
    inputMechView = nullptr;
    matchMechView = nullptr;
    goalMechView = nullptr;
    hollowMechView = nullptr;
    chainMechView = nullptr;
    magicTimeMechView = nullptr;
    blanketTapEffectCount = 0;
    blanketNextTapEffectSortingOrder = 0;
}

} // namespace Norvellan::Game
