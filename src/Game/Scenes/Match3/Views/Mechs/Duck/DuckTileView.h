/*
 * Gives the shared guided-tile view the duck looks; its behaviour comes from that base.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Duck/DuckTile.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileView.h"

namespace Norvellan::Game {

class DuckTileView final : public GuidedTileView<Match3::DuckTile> {
public:
    DuckTileView() : GuidedTileView(DUCK_LOOKS) {}
};

} // namespace Norvellan::Game
