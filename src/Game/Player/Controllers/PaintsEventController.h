#pragma once

#include "Game/Player/Controllers/SaveItemEventController.h"

namespace Norvellan::Game {

// The paints event: "paintsEventItem" of the save.
class PaintsEventController : public SaveItemEventController<PaintsEventItem, &PlayerData::paintsEventItem> {};

} // namespace Norvellan::Game
