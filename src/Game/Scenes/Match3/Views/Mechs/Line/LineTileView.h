#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"

namespace Norvellan::Game {

// The pooled view of one line tile: the rocket pair along its row, turned a
// quarter clockwise for a vertical line.
class LineTileView final : public BoostTileViewOf<Match3::LineTile> {
public:
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;

protected:
    void PerformLoad() override;
};

} // namespace Norvellan::Game
