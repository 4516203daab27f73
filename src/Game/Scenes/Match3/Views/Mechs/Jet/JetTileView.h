#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetTile.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"

namespace Norvellan::Game {

// The pooled view of one jet tile: the bee, whose picture the jet view takes
// over for the flight when the tile is triggered.
class JetTileView final : public BoostTileViewOf<Match3::JetTile> {
public:
    static constexpr const char* TO_ROCKET_STATE = "beeMatchRocket";
    static constexpr const char* TO_BOMB_STATE = "beeMatchBomb";

    JetTileView() : BoostTileViewOf(Style{FREEZE_STATE, 0.0f, nullptr, 0.0f, true}) {}
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // The bee merging with a rocket or a bomb in a combo.
    void ShowToRocket();
    void ShowToBomb();

protected:
    void PerformLoad() override;
};

} // namespace Norvellan::Game
