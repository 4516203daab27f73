#pragma once

#include "Game/Player/Controllers/BaseEventController.h"

namespace Norvellan::Game {

// The paints event: "paintsEventItem" of the save.
class PaintsEventController : public BaseEventController<PaintsEventItem, &PlayerData::paintsEventItem> {};

} // namespace Norvellan::Game
