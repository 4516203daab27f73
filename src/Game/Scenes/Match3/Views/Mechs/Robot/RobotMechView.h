/*
 * Declares the view that ties the robot model to the screen: it listens to the mechanic, supplies
 * the goal sprites and answers taps. Robot views are made in PerformLoad and dropped one by one as
 * roads are finished, or together in PerformClear. The listener methods expect their robot to have
 * a view, while FindRobotView lets a caller ask first.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotMechListener.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/PlainSpriteGoalFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotRoadView.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotView.h"

#include <map>
#include <memory>

namespace Norvellan::Game {

// The robots of a round and their roads: one view a robot from load until it
// leaves at its road's end for the goal panel with its working face.
class RobotMechView final : public MechViewOf<Match3::RobotMech>,
                            public Match3::IRobotMechListener,
                            public PlainSpriteGoalFlyView,
                            public ITappedMechView {
public:
    static constexpr int TAP_EFFECT_ORDER = 20;

    RobotMechView();
    ~RobotMechView() override;

    void OnRobotGotCharge(Match3::Robot& robot) override;
    void OnRobotActivated(Match3::Robot& robot) override;
    void OnRobotSwapProcessStarted(Match3::Robot& robot) override;
    void OnRobotSwapProcessFinished(Match3::Robot& robot) override;
    void OnRobotSwapProcessSwappingTileExchanged(Match3::Robot& robot) override;
    void OnRobotDeactivated(Match3::Robot& robot, bool withError) override;
    void OnRobotFinishedRoad(Match3::Robot& robot) override;
    void OnRobotSelectedForCharge(Match3::Robot& robot) override;
    void OnRobotDeselectedForCharge(Match3::Robot& robot) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
    int TapEffectOrder() const override { return TAP_EFFECT_ORDER; }
    bool TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint) override;

    // Null for a robot whose view is gone or was not made. The map keeps ownership, so the pointer
    // is good until the robot finishes its road or the view is cleared.
    RobotView* FindRobotView(const Match3::Robot& robot) const;
    std::size_t RobotViewCount() const { return _robotViewsByModel.size(); }
    RobotRoadView& RoadView() const { return *_roadView; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // Throws std::out_of_range for a robot without a view.
    RobotView& ViewOf(const Match3::Robot& robot) const;

    // Made in the constructor and kept through load and clear, so RoadView can dereference it
    // without a check.
    std::unique_ptr<RobotRoadView> _roadView;
    // Keyed by the model's address, so a robot must not move in memory between the load and the
    // erasing of its view.
    std::map<const Match3::Robot*, std::unique_ptr<RobotView>> _robotViewsByModel;
    // Declared last and so destroyed first, before the views its events are passed to.
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
