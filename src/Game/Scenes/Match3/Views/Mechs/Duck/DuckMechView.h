#pragma once

#include "Engines/Match3/Models/Mechs/Duck/DuckMech.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechView.h"

namespace Norvellan::Game {

// The ducks' receiver marks and goal flights; the duck mech has no listener.
class DuckMechView final : public GuidedTileMechView<Match3::DuckMech, Match3::DuckTile> {
public:
    DuckMechView() : GuidedTileMechView(DUCK_LOOKS) {}
};

} // namespace Norvellan::Game
