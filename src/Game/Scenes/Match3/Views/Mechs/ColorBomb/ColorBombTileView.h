#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombTile.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"

namespace Norvellan::Game {

// The pooled view of one colour-bomb tile: its sphere of all six colours,
// idling into its turn with a long cross-fade; it has no frozen look.
class ColorBombTileView final : public BoostTileViewOf<Match3::ColorBombTile> {
public:
    static constexpr const char* OFF_STATE = "off";

    ColorBombTileView() : BoostTileViewOf(Style{IDLE_STATE, 1.0f, OFF_STATE, 0.0f, false}) {}
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;

protected:
    void PerformLoad() override;
};

} // namespace Norvellan::Game
