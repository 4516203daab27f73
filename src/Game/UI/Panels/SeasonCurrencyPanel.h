#pragma once

#include "Game/UI/Panels/BasePanel.h"

namespace Norvellan::Game {

// The season event's currency counter on the win screens; its own content
// comes with the season event.
class SeasonCurrencyPanel final : public BasePanel {};

} // namespace Norvellan::Game
