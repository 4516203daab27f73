#pragma once

#include "Game/UI/LoaderOverlayManager.h"

namespace Norvellan::Game {

// Back from a level: the curtain's place tells whether the level was won or lost.
LoaderOverlayManager::EClosePlace ClosePlaceAfterLevel();

} // namespace Norvellan::Game
