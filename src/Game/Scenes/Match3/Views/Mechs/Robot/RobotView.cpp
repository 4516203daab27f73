/*
 * Shows one robot through a pooled animation, a face sprite on its child and two tweens for a
 * step. Model events arrive as On... calls: charge events start sparks, state events go through
 * SwitchFace, and a step moves the robot and the tile it swaps with in opposite directions. If the
 * tile's view is replaced in mid-step, the new one carries on from the old one's position. Clear
 * gives everything back, and most methods check _robotAnim because it is null from then on.
 */
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotView.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Robot/Robot.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {
Engine::Vector3 RobotViewCellCentre(const Match3::BoardCell& cell)
{
    return BoardView::GetLocalPosition(cell.Pos(), 0.5f, 0.5f, 0.0f);
}

void RobotViewRegister(const Engine::TweenPtr& tween)
{
    if (M3TweenManager* manager = M3TweenManager::Instance(); manager && manager->IsActive())
        manager->AddTween(tween);
}

// Also empties the handle, so calling this again, or on a tween that was not started, does
// nothing.
void RobotViewKill(Engine::TweenPtr& tween)
{
    if (tween && tween->IsActive())
        tween->Kill(false);
    tween.reset();
}
} // namespace

RobotView::RobotView(RobotMechGfx& gfx, const Match3::Robot& robot, const Match3::RobotMech& mech)
    : _gfx(&gfx), _robot(&robot), _mech(&mech)
{
    const auto* layers = ElementViewKit::Layers();
    _robotAnim = gfx.GetRobotElement(layers ? layers->fig2 : nullptr);
    // The face is a separate sprite on child 0, so it can change while the body's clip plays.
    _robotFaceSpriteRenderer = _robotAnim->Display()->GetChild(0)->GetGameObject().GetComponent<Engine::SpriteRenderer>();
    _robotAnim->Display()->SetLocalPosition(RobotViewCellCentre(robot.CurrentCell()));
    _robotAnim->GotoAndStop(IDLE_STATE, 0.0f);
    SwitchFaceSprite(gfx.RobotOffSprite());
    _goalMechView = GoalMechView::CurrentInstance();
    InitFaceDirection();
    _startMoveSfxAllowed = true;
}

RobotView::~RobotView()
{
    Clear();
}

// A robot with a horizontal step to come faces that way; otherwise it faces the middle of the
// board. With 9 columns, 9 / 2 = 4, so columns 0 to 3 face right and 4 to 8 left. Without a round
// view the count is 0 and the robot faces left.
void RobotView::InitFaceDirection()
{
    const Match3Core::GridDir dir = _robot->GetNearestHorStepDir();
    if (dir != Match3Core::GridDir::ZERO) {
        SetFaceDir(dir);
        return;
    }
    LevelRoundView* roundView = LevelRoundView::Instance();
    const int colCount = roundView ? roundView->Board().BoardArea().colCount : 0;
    SetFaceDir(_robot->CurrentCell().Pos().col < colCount / 2 ? Match3Core::GridDir::RIGHT
                                                              : Match3Core::GridDir::LEFT);
}

void RobotView::SetFaceDir(Match3Core::GridDir dir)
{
    if (_robotAnim)
        _robotAnim->Display()->SetLocalScale({dir == Match3Core::GridDir::LEFT ? 1.0f : -1.0f, 1.0f, 1.0f});
}

// Sets the state at once, without the switch clip, for a robot that is already selected when its
// view is made.
void RobotView::SetStandbyMode()
{
    PlayIdle();
    SwitchFaceSprite(_gfx->RobotStandbySprite());
}

void RobotView::PlayIdle()
{
    if (_robotAnim)
        _robotAnim->PlayLoop(IDLE_STATE, 1.0f, true);
}

void RobotView::StopIdle()
{
    if (_robotAnim)
        _robotAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void RobotView::SwitchFaceSprite(std::shared_ptr<const Engine::Sprite> sprite)
{
    if (_robotFaceSpriteRenderer)
        _robotFaceSpriteRenderer->SetSprite(std::move(sprite));
}

// Two things run side by side: the "switch" clip, which ends in onDone, and a delayed step that
// swaps the sprite partway through it. Once the view is cleared neither starts and onDone is not
// called.
void RobotView::SwitchFace(std::shared_ptr<const Engine::Sprite> targetFaceSprite, std::function<void()> onDone)
{
    if (!_robotAnim)
        return;
    TileElementViews::ScheduleStep(FACE_SWITCH_DELAY, _stepsToken,
                                   [this, sprite = std::move(targetFaceSprite)] { SwitchFaceSprite(sprite); });
    _robotAnim->PlayOnce(SWITCH_STATE, [done = std::move(onDone)](M3GfxAnimation&) {
        if (done)
            done();
    });
}

void RobotView::OnActivated()
{
    SwitchFace(_gfx->RobotWorkSprite(), [this] { PlayIdle(); });
}

void RobotView::OnSelectedForCharge()
{
    SwitchFace(_gfx->RobotStandbySprite(), [this] { PlayIdle(); });
}

void RobotView::OnDeselectedForCharge()
{
    // Unlike the other faces, the off face ends in a stopped idle clip, so an unselected robot
    // stands still.
    SwitchFace(_gfx->RobotOffSprite(), [this] { StopIdle(); });
}

void RobotView::OnDeactivated(bool withError)
{
    // Lets the next walk play its start sound again.
    _startMoveSfxAllowed = true;
    if (!withError) {
        SwitchFace(_gfx->RobotStandbySprite(), [this] { PlayIdle(); });
        return;
    }
    ElementViewKit::PlaySound("robot_fail_move");
    // The error face lasts for one switch clip; OnErrorFaceDone then plays a second one back to
    // standby, and idle follows.
    SwitchFace(_gfx->RobotErrorSprite(), [this] { OnErrorFaceDone(); });
}

void RobotView::OnErrorFaceDone()
{
    SwitchFace(_gfx->RobotStandbySprite(), [this] { PlayIdle(); });
}

void RobotView::OnGotCharge()
{
    if (!_robotAnim)
        return;
    M3GfxAnimation* fx = _gfx->GetRobotSparksFx(_robotAnim->Display());
    // Entered before playing, so the done callback finds the effect in the set. As a child of the
    // robot's display it moves along with the robot.
    _sparkFxs.insert(fx);
    fx->PlayOnce([this](M3GfxAnimation& anim) { OnSparkFxAnimDone(anim); });
}

void RobotView::OnSparkFxAnimDone(M3GfxAnimation& anim)
{
    // Whoever takes the effect out of the set releases it. After Clear has emptied the set the
    // erase gives 0, so the effect is not released twice.
    if (_sparkFxs.erase(&anim))
        anim.Release();
}

void RobotView::OnSwapProcessStarted()
{
    if (!_robotAnim)
        return;
    // Ends what is left of the step before, so two tweens never pull at the robot together.
    KillSwapAnimation();
    _robotSwapTween = Core::DebugTweenShortcutExtensions::DOLocalMoveDbg(
        _robotAnim->Display(), "RobotView::OnSwapProcessStarted", RobotViewCellCentre(_robot->NextCell()),
        SWAP_DURATION);
    _robotSwapTween->SetEase(Engine::EEase::Linear);
    RobotViewRegister(_robotSwapTween);
    const TilesView* tiles = TilesView::Instance();
    // A step without a swapping tile, or with a tile that has no view, moves the robot alone.
    if (_robot->swappingTile && tiles)
        if (TileView* tileView = tiles->GetTileViewByModel(*_robot->swappingTile)) {
            WatchTileView(tileView);
            StartTileSwapTween("RobotView::OnSwapProcessStarted(2)", SWAP_DURATION);
        }
    // The sound marks the start of a walk: a robot going three cells without a deactivation plays
    // it on the first one.
    if (_startMoveSfxAllowed) {
        _startMoveSfxAllowed = false;
        ElementViewKit::PlaySound("robot_start_move");
    }
}

void RobotView::WatchTileView(TileView* tileView)
{
    _swappingTileView = tileView;
    if (TilesView* tiles = TilesView::Instance())
        _tileViewRemoveSubscription = tiles->TileViewRemoveEvent.Subscribe(
            [this](Match3::Tile& tile, TileView& view) { OnTileViewRemove(tile, view); });
}

// Needs _swappingTileView to be set. The tile goes to the robot's current cell, the one the robot
// is leaving.
void RobotView::StartTileSwapTween(const char* label, float duration)
{
    _tileSwapTween = Core::DebugTweenShortcutExtensions::DOLocalMoveDbg(
        _swappingTileView->Display(), label, RobotViewCellCentre(_robot->CurrentCell()), duration);
    _tileSwapTween->SetEase(Engine::EEase::Linear);
    RobotViewRegister(_tileSwapTween);
}

void RobotView::OnTileViewRemove(Match3::Tile&, TileView& tileView)
{
    if (&tileView != _swappingTileView)
        return;
    _tileViewRemoveSubscription.Reset();
    // The position must be taken while the view is still there; OnSwapProcessSwappingTileExchanged
    // puts the replacement view at this spot. The tween is ended below because it moves this
    // view's display.
    _savedSwappingTileViewPos = tileView.Display()->LocalPosition();
    _swappingTileView = nullptr;
    RobotViewKill(_tileSwapTween);
}

// Puts the new tile's view in the old one's place for the rest of the step. It uses the position
// saved by OnTileViewRemove, so the old view's removal has to come first.
void RobotView::OnSwapProcessSwappingTileExchanged()
{
    const TilesView* tiles = TilesView::Instance();
    if (!_robot->swappingTile || !tiles)
        return;
    TileView* tileView = tiles->GetTileViewByModel(*_robot->swappingTile);
    if (!tileView)
        return;
    RobotViewKill(_tileSwapTween);
    WatchTileView(tileView);
    tileView->Display()->SetLocalPosition(_savedSwappingTileViewPos);
    // The tile gets the time the robot has left, so both arrive together: 0.2 s into a 0.5 s step
    // leaves 0.3 s. Without a robot tween it is 0.
    const float left = _robotSwapTween ? _robotSwapTween->Duration(true) - _robotSwapTween->Elapsed(true) : 0.0f;
    StartTileSwapTween("RobotView::OnSwapProcessSwappingTileExchanged", std::max(left, 0.0f));
}

void RobotView::OnSwapProcessFinished()
{
    KillSwapAnimation();
    UpdateFaceDirection();
}

void RobotView::UpdateFaceDirection()
{
    const Match3Core::GridDir dir = _robot->GetNearestHorStepDir();
    // ZERO means no horizontal step lies ahead; the robot then keeps its facing instead of turning
    // to the board's middle as InitFaceDirection does.
    if (dir != Match3Core::GridDir::ZERO)
        SetFaceDir(dir);
}

void RobotView::KillSwapAnimation()
{
    RobotViewKill(_robotSwapTween);
    RobotViewKill(_tileSwapTween);
    _swappingTileView = nullptr;
    _tileViewRemoveSubscription.Reset();
}

void RobotView::OnFinishedRoad()
{
    const Match3::Goal* goal = _mech->MainGoal();
    // Thrown before anything is released, so the view stays whole and RobotMechView does not get
    // to erase it.
    if (!goal)
        throw Match3Core::M3Exception(*_mech, "robot mech goal is not found");
    if (_goalMechView && _robotAnim) {
        // The flight starts from where the robot is drawn, so the position is read before Clear
        // gives the animation back.
        const Engine::Vector3 at = _robotAnim->Display()->Position();
        _goalMechView->StartMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(*_robot));
    }
    Clear();
}

// Can run more than once, as it does after a finished road, when the destructor calls it again.
void RobotView::Clear()
{
    // A new token drops the face changes still scheduled under the old one, which would otherwise
    // run on this view.
    _stepsToken = std::make_shared<const bool>(true);
    // The set is emptied before the releases, so a done callback arriving during them finds
    // nothing to release.
    for (M3GfxAnimation* fx : std::exchange(_sparkFxs, {}))
        fx->Release();
    // The tweens go before the animation, since one of them moves its display.
    KillSwapAnimation();
    if (M3GfxAnimation* anim = std::exchange(_robotAnim, nullptr))
        anim->Release();
    _robotFaceSpriteRenderer = nullptr;
}

} // namespace Norvellan::Game
