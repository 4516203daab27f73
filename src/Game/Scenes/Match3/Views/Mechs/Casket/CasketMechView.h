#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"
#include "Engines/Match3/Models/Mechs/Casket/ICasketMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/ICustomGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The caskets' mech view: a hit opens the casket one look further on its
// view; a broken casket with a ring sends the ring to the goal itself.
class CasketMechView final : public TileElementGoalMechView<Match3::CasketMech, Match3::ICasketMechListener>,
                             public ICustomGoalFlyView,
                             public ITileFxColorProvideMechView {
public:
    static constexpr Engine::Color FX_COLOR{1.0f, 0.439f, 0.486f, 1.0f};

    void OnCasketDamaged(Match3::CasketTile& damagedCasket) override;
    void PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    Engine::Color GetFxColorByTile(const Match3::Tile&) const override { return FX_COLOR; }
};

} // namespace Norvellan::Game
