#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"

namespace Norvellan::Game {

// Price payments; it reads the balances of the money and lives controllers.
class PriceController : public BasicSubcontroller {};

} // namespace Norvellan::Game
