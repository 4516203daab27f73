#pragma once

#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeTile.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

namespace Norvellan::Game {

class IM3PoolableGo;

// The top envelope's tile: the box view draws the envelope, so the tile
// shows nothing.
class EnvelopeTileView final : public TileViewOf<Match3::EnvelopeTile> {
public:
    void ShowAppear(float) override {}
    void ShowBlow() override {}
    IM3PoolableGo* DisconnectAndGetView() { return nullptr; }

protected:
    void PerformLoad() override {}
    void PerformClear() override {}
};

} // namespace Norvellan::Game
