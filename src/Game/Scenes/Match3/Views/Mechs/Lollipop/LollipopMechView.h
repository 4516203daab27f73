#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Lollipop/ILollipopMechListener.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

namespace Norvellan::Game {

// The lollipops' mech view: passes the start of a colouring to the tile's
// view and tells the goal view how a lollipop looks in flight.
class LollipopMechView final : public MechViewOf<Match3::LollipopMech>,
                               public Match3::ILollipopMechListener,
                               public ISpriteGoalFlyView,
                               public ITileFxColorProvideMechView {
public:
    void OnLollipopColorizationStarted(Match3::LollipopTile& lollipop) override;
    // The view ends its colouring with its own animation.
    void OnLollipopColorizationFinished(Match3::LollipopTile&) override {}

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return _mech ? _mech->MainGoal() : nullptr; }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const override;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
