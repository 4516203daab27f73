#pragma once

#include "Engines/Match3/Models/Mechs/Key/KeyMech.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileMechView.h"

namespace Norvellan::Game {

// The keys' receiver marks and goal flights; the key mech has no listener.
class KeyMechView final : public GuidedTileMechView<Match3::KeyMech, Match3::KeyTile> {
public:
    KeyMechView() : GuidedTileMechView(KEY_LOOKS) {}
};

} // namespace Norvellan::Game
