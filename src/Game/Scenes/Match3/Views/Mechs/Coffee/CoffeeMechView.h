#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Game/Scenes/Match3/Views/Mechs/ICustomGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

class GoalMechView;

// The coffee cups' mech view: a lost level adds its part on the cup's view;
// a closed cup flies to the goal from its own view.
class CoffeeMechView final : public TileElementGoalMechView<Match3::CoffeeMech, Match3::ICoffeeMechListener>,
                             public ICustomGoalFlyView,
                             public ITileFxColorProvideMechView {
public:
    static constexpr Engine::Color FX_COLOR{0.8f, 0.565f, 0.314f, 1.0f};

    void OnDamageTile(Match3::CoffeeCupTile&) override {}
    void OnTileLevelChanged(Match3::CoffeeCupTile& cup) override { OnCoffeeCupLevelChanged(cup); }
    void OnCoffeeCupLevelChanged(Match3::CoffeeCupTile& cup);
    void PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    Engine::Color GetFxColorByTile(const Match3::Tile&) const override { return FX_COLOR; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    GoalMechView* _goalMechView = nullptr;
};

} // namespace Norvellan::Game
