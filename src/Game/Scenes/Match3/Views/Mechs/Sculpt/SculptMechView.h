#pragma once

#include "Engines/Match3/Models/Mechs/Sculpt/ISculptMechListener.h"
#include "Engines/Match3/Models/Mechs/Sculpt/SculptMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptView.h"

namespace Norvellan::Game {

// The sculptures of a round: they crumble level by level and, while their
// goal is open, the last level flies to the goal panel as its variation's
// picture. A tap shows an effect and lets the next view answer it too.
class SculptMechView final : public BlockerMechView<Match3::SculptMech, Match3::ISculptMechListener>,
                             public ISpriteGoalFlyView,
                             public ITappedMechView {
public:
    void OnSculptLevelChanged(Match3::Sculpt& sculpt) override;
    void OnSculptDestroyed(Match3::Sculpt& sculpt) override;
    void OnSculptMoved(Match3::Sculpt& sculpt) override;

    // The element is the variation (an int).
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override { return _mech->MainGoal(); }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    SculptView* ViewOf(const Match3::Sculpt& sculpt) const { return _sculptViewsByModel.Find(&sculpt); }
    std::size_t SculptViewCount() const { return _sculptViewsByModel.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;
    IBlockerConveyorRider* RiderAtCell(const Match3::BoardCell& cell) override;

private:
    BlockerViewMap<Match3::Sculpt, SculptView> _sculptViewsByModel;
};

} // namespace Norvellan::Game
