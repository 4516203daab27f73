#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombTile.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"

namespace Norvellan::Game {

// The pooled view of one bomb tile.
class BombTileView final : public BoostTileViewOf<Match3::BombTile> {
public:
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;

protected:
    void PerformLoad() override;
};

} // namespace Norvellan::Game
