/*
 * Passes the robot mechanic's events on to one view per robot and to the view of their roads.
 * PerformLoad builds both from the model and subscribes; after that a listener call finds the view
 * by the robot's address and hands the event over. Loading and the goal sprites get their art
 * through RobotViewGfx, which gives null until the art block is initialized.
 */
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

namespace {
RobotMechGfx* RobotViewGfx()
{
    RobotMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::robot>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

RobotMechView::RobotMechView() : _roadView(std::make_unique<RobotRoadView>()) {}

RobotMechView::~RobotMechView() = default;

void RobotMechView::PerformLoad()
{
    RobotMechGfx* gfx = RobotViewGfx();
    // Without the art there is nothing to show, and no robot view to tell.
    if (!gfx || !ElementViewKit::Layers())
        return;
    // After the early return above there is no subscription either, so no event comes in to make
    // ViewOf throw.
    _subscription = _mech->listeners.Subscribe(*this);
    _roadView->Load(*_mech);
    for (const Match3::Robot* robot : _mech->Robots())
        _robotViewsByModel[robot] = std::make_unique<RobotView>(*gfx, *robot, *_mech);
    // A robot selected before the subscription brought no event here, so its standby face is set
    // directly, without the switch clip.
    if (const Match3::Robot* selected = _mech->RobotToCharge())
        if (RobotView* view = FindRobotView(*selected))
            view->SetStandbyMode();
}

void RobotMechView::PerformClear()
{
    // Events are cut off first, so none can reach a view while the map is being emptied.
    _subscription.Reset();
    for (auto& [robot, view] : _robotViewsByModel)
        view->Clear();
    _robotViewsByModel.clear();
    _roadView->Clear();
}

RobotView& RobotMechView::ViewOf(const Match3::Robot& robot) const
{
    return *_robotViewsByModel.at(&robot);
}

RobotView* RobotMechView::FindRobotView(const Match3::Robot& robot) const
{
    const auto found = _robotViewsByModel.find(&robot);
    return found == _robotViewsByModel.end() ? nullptr : found->second.get();
}

void RobotMechView::OnRobotGotCharge(Match3::Robot& robot)
{
    ViewOf(robot).OnGotCharge();
}

void RobotMechView::OnRobotActivated(Match3::Robot& robot)
{
    ViewOf(robot).OnActivated();
}

void RobotMechView::OnRobotSwapProcessStarted(Match3::Robot& robot)
{
    // The road piece of the cell being entered goes at the start of the step, as the robot sets
    // off towards it.
    _roadView->ShowElementRemoving(robot.NextCell());
    ViewOf(robot).OnSwapProcessStarted();
}

void RobotMechView::OnRobotSwapProcessFinished(Match3::Robot& robot)
{
    ViewOf(robot).OnSwapProcessFinished();
}

void RobotMechView::OnRobotSwapProcessSwappingTileExchanged(Match3::Robot& robot)
{
    ViewOf(robot).OnSwapProcessSwappingTileExchanged();
}

void RobotMechView::OnRobotDeactivated(Match3::Robot& robot, bool withError)
{
    ViewOf(robot).OnDeactivated(withError);
}

void RobotMechView::OnRobotFinishedRoad(Match3::Robot& robot)
{
    ViewOf(robot).OnFinishedRoad();
    // This destroys the view, so it has to follow the call that starts the flight to the goal.
    // From here on ViewOf throws for this robot and FindRobotView gives null.
    _robotViewsByModel.erase(&robot);
}

void RobotMechView::OnRobotSelectedForCharge(Match3::Robot& robot)
{
    ViewOf(robot).OnSelectedForCharge();
}

void RobotMechView::OnRobotDeselectedForCharge(Match3::Robot& robot)
{
    ViewOf(robot).OnDeselectedForCharge();
}

std::shared_ptr<const Engine::Sprite> RobotMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const RobotMechGfx* gfx = RobotViewGfx();
    return gfx ? gfx->RobotWorkSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> RobotMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const RobotMechGfx* gfx = RobotViewGfx();
    return TileElementViews::MainUiSprite("robot.png", gfx ? gfx->RobotWorkSprite() : nullptr);
}

bool RobotMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    // Cells are compared by address. An active robot does not answer, so a tap on it is reported
    // as not handled.
    for (const Match3::Robot* robot : _mech->Robots())
        if (!robot->isActive && &robot->CurrentCell() == &tapCell) {
            ElementViewKit::PlaySound("robot_tap");
            return true;
        }
    return false;
}

} // namespace Norvellan::Game
