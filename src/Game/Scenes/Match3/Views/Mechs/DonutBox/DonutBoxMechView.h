/*
 * Declares the round-level view that owns the box views and answers the input and goal interfaces
 * for donuts. Model events enter through the listener methods, taps through the tapped-view
 * interface, and collected donut tiles through the custom goal flight. The box views are keyed by
 * the address of their model box, and they share the goal view held here.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Engines/Match3/Models/Mechs/DonutBox/IDonutBoxMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxView.h"
#include "Game/Scenes/Match3/Views/Mechs/ICustomGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/ISpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>

namespace Norvellan::Game {

class GoalMechView;

// The donut boxes of a round, one drawn box over each box's cells, and the
// flights of donuts, from the boxes and from donut tiles, to the goal panel.
class DonutBoxMechView final : public MechViewOf<Match3::DonutBoxMech>,
                               public Match3::IDonutBoxMechListener,
                               public ITappedMechView,
                               public ISpriteGoalFlyView,
                               public ICustomGoalFlyView {
public:
    // Asked for first as the goal panel icon, with the donut sprite passed along as the fallback.
    static constexpr const char* GOAL_SPRITE = "donutBox.png";

    void OnDonutBoxDamaged(Match3::DonutBox& donutBox) override;
    void OnDonutBoxDestroyed(Match3::DonutBox& donutBox) override;

    int TapEffectOrder() const override { return BlockerViews::TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    // A donut's own sprite, which the flight passes as its element.
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    M3GfxAnimation* GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const override { return nullptr; }
    std::shared_ptr<const Engine::Sprite> GetShadowSpriteForGoalElement(const GoalElement&) const override
    {
        return nullptr;
    }
    // The tile is not looked at: a donut tile counts for the mech's main goal, and null means that
    // there is no mech to ask.
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile&) const override
    {
        return _mech ? _mech->MainGoal() : nullptr;
    }
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }
    void PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal) override;

    const BlockerViewMap<Match3::DonutBox, DonutBoxView>& BoxViews() const { return _boxViewsByModel; }
    // Null for a box that was never drawn or has already been destroyed.
    DonutBoxView* ViewOf(const Match3::DonutBox& box) const { return _boxViewsByModel.Find(&box); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // Owns the views. An entry leaves when its box is destroyed, the rest when the view is
    // cleared.
    BlockerViewMap<Match3::DonutBox, DonutBoxView> _boxViewsByModel;
    // Not owned; set in PerformLoad, dropped in PerformClear and null when no round view exists.
    GoalMechView* _goalMechView = nullptr;
    // Reset at the start of PerformClear, before the box views go.
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
