#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/ISnowGlobeMechListener.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The snow globes' mech view: a lost or regained level is shown on the
// globe's view; a destroyed globe flies to the goal panel with the icon of
// its look.
class SnowGlobeMechView final : public TileElementGoalMechView<Match3::SnowGlobeMech, Match3::ISnowGlobeMechListener>,
                                public ITileFxColorProvideMechView {
public:
    static constexpr Engine::Color FX_COLOR{0.19f, 0.49f, 0.62f, 1.0f};

    void OnSnowGlobeLevelChanged(Match3::SnowGlobeTile& globe) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    Engine::Color GetFxColorByTile(const Match3::Tile&) const override { return FX_COLOR; }
};

} // namespace Norvellan::Game
