#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The room decor: "decorData" of the save.
class DecorController : public SliceSubcontroller<DecorData, &PlayerData::decorData> {};

} // namespace Norvellan::Game
