#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"

namespace Norvellan::Game {

// The player's needs; it owns no member of the save.
class NeedsController : public BasicSubcontroller {};

} // namespace Norvellan::Game
