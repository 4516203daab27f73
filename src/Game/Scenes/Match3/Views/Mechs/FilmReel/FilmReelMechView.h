#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The film reels' mech view: a lost level swaps the reel's template, the
// collected reel flies with the empty-reel picture, and the shared hit
// effects take the reel's colour of its level.
class FilmReelMechView final : public TileElementGoalMechView<Match3::FilmReelMech, Match3::IFilmReelMechListener>,
                               public ITileFxColorProvideMechView {
public:
    static constexpr Engine::Color LEVEL_1_FX_COLOR{0.557f, 0.58f, 0.682f, 1.0f};
    static constexpr Engine::Color FILM_FX_COLOR{0.063f, 0.761f, 0.608f, 1.0f};

    void OnDamageTile(Match3::FilmReelTile&) override {}
    // After a hit lowered the level; never for the removal.
    void OnTileLevelChanged(Match3::FilmReelTile& reel) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return true; }
    // std::bad_cast for a tile that is not a reel.
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const override;
};

} // namespace Norvellan::Game
