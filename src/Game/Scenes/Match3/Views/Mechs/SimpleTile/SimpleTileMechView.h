#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMechListener.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

namespace Norvellan::Game {

// The plain tiles' mech view: how their goals look on the panel and which
// destroyed tiles fly there, and the gems the player's statistics count.
class SimpleTileMechView final : public MechViewOf<const Match3::SimpleTileMech>,
                                 public ISpriteGoalFlyView,
                                 public Match3::ISimpleTileMechListener {
public:
    // The tile's face when the round has a goal of its colour; none otherwise.
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    // No trail.
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement& element,
                                            Engine::Transform* parentTransform) const override;
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement& element) const override;
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile& tile) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    // One more gem of the tile's colour for the level's statistics.
    void OnKillTile(Match3::SimpleTile& tile) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // The tile's colour when it is a plain tile of a colour the round has a goal of.
    int GoalColorOf(const GoalElement& element) const;

    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
