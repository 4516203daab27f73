#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The paints event: "paintsEventItem" of the save.
class PaintsEventController : public SliceSubcontroller<PaintsEventItem, &PlayerData::paintsEventItem> {};

} // namespace Norvellan::Game
