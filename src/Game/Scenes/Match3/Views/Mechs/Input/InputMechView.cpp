/*
 * Each frame UpdateM3 measures the pointer's move and, when the player may act, runs the current
 * state's Update. The states call back into the helpers here to test cells, move the marker,
 * trigger actions on the mech and switch state. CheckMouseButtonDown records where a press began,
 * and the later drag, tap and swap steps work from that record rather than from the pointer's
 * present place. Loading sets the idle state and clearing sets none, which leaves a frame with
 * nothing to run. Locks, revoked interactions and clearing all drop a half-made move through
 * TryAbortCurrentInteraction.
 */
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/Tutorial/TutorialController.h"
#include "Input/Input.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

namespace {

using Match3Core::GridCell;
using Match3Core::GridPoint;
using Match3Core::GridVector;

// Gives -1, 0 or 1: for 5 it is 1 - 0 = 1, for -3 it is 0 - 1 = -1.
int StepSign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

InputMechView* InputMechView::CurrentInstance()
{
    const M3SceneState* state = M3SceneState::Instance();
    return state ? state->inputMechView : nullptr;
}

InputMechView::~InputMechView() = default;

std::string_view InputMechView::StateName() const
{
    return _state ? _state->Name() : std::string_view();
}

void InputMechView::PerformLoad()
{
    if (M3SceneState* state = M3SceneState::Instance())
        state->inputMechView = this;
    if (Match3Scene* scene = Match3Scene::Instance()) {
        _camera = scene->References().boardCamera;
        _interactionsRevoked = scene->InteractionsRevoked().Subscribe([this] { TryAbortCurrentInteraction(); });
    }
    // Locks do not carry over a load: a RemoveLock for one taken before it would bring the count
    // to -1 and throw.
    _lockCount = 0;
    SwitchState(*_idleState);
    // Seeds the measure, so the first frame's move counts from the pointer's present place and not
    // from a position left over from earlier.
    _lastFramePointerPosition = PointerPosition();
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        _inJuggler = true;
    }
}

void InputMechView::PerformPostLoad()
{
    if (const LevelRoundView* roundView = LevelRoundView::Instance())
        SetTappedMechViews(roundView->GetMechViewsOfType<ITappedMechView>());
}

void InputMechView::PerformClear()
{
    // Another view may have registered itself since, and its entry must stay.
    if (M3SceneState* state = M3SceneState::Instance(); state && state->inputMechView == this)
        state->inputMechView = nullptr;
    TryAbortCurrentInteraction();
    if (_inJuggler) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(this);
        _inJuggler = false;
    }
    // The handler captures this view, so the subscription must not outlast it.
    _interactionsRevoked.Reset();
    _tappedMechViews.clear();
    // Has to follow the abort above, which sets the state to idle. With no state, UpdateM3 only
    // measures the pointer and RemoveLock runs no frame.
    _state = nullptr;
}

void InputMechView::SetTappedMechViews(std::vector<ITappedMechView*> views)
{
    // Orders 5, 0, 5 become 0, then the two fives in the order they came. The list holds plain
    // pointers and owns none of the views.
    std::stable_sort(views.begin(), views.end(), [](const ITappedMechView* a, const ITappedMechView* b) {
        return a->TapEffectOrder() < b->TapEffectOrder();
    });
    _tappedMechViews = std::move(views);
}

void InputMechView::TryAbortCurrentInteraction()
{
    ClearSelection();
    SwitchState(*_idleState);
}

void InputMechView::AddLock()
{
    if (++_lockCount == 1)
        TryAbortCurrentInteraction();
}

void InputMechView::RemoveLock()
{
    if (--_lockCount < 0)
        throw Match3Core::M3Exception("InputMechView", "lock count error!");
    // Opening the last lock runs a frame on the spot, without waiting for the juggler. With two
    // locks held, the first RemoveLock leaves 1 and does nothing more.
    if (_lockCount == 0 && _state)
        UpdateM3();
}

void InputMechView::EnableDebugTileTransform(DbgTransformMode mode)
{
    using Match3::MechId;
    using Match3Core::GridOrient;
    _transformMode = mode;
    // Cleared first, since only the two line modes set it: going from lineHor to bomb would
    // otherwise spawn the bomb with HOR.
    _transformTileOrient = GridOrient::NONE;
    switch (mode) {
    case DbgTransformMode::colorBomb:
        _transformTileBoostId = MechId::COLOR_BOMB;
        break;
    case DbgTransformMode::bomb:
        _transformTileBoostId = MechId::BOMB;
        break;
    case DbgTransformMode::jet:
        _transformTileBoostId = MechId::JET;
        break;
    case DbgTransformMode::lineHor:
        _transformTileBoostId = MechId::LINE;
        _transformTileOrient = GridOrient::HOR;
        break;
    case DbgTransformMode::lineVer:
        _transformTileBoostId = MechId::LINE;
        _transformTileOrient = GridOrient::VER;
        break;
    // The booster id keeps its last value, which is read only while the mode is not disable.
    case DbgTransformMode::disable:
        break;
    }
}

// ---- The frame ----

void InputMechView::UpdateM3()
{
    // The frame's move is measured every frame, acted on or not.
    const Engine::Vector2 position = PointerPosition();
    // If blocked frames were skipped, the first frame after a lock would take all the distance
    // covered meanwhile for one move.
    _frameMouseMove = position - _lastFramePointerPosition;
    _lastFramePointerPosition = position;
    if (!_state || !PlayerMayAct())
        return;
    // Update may switch _state, and comparing with the state that ran shows it. A quick tap on a
    // tile that can act goes from idle to cellSelectedAndDown, and the second Update takes it on
    // to cellSelected. PlayerMayAct is asked again because the first Update may have changed its
    // answer.
    const State* before = _state;
    _state->Update();
    // A press and its release in one frame (a quick tap): the state the press
    // led to takes the release now, or it would wait for one already gone and
    // take the next press for a drag from this one.
    if (_state != before && IsButtonReleased() && !IsButtonHeld() && PlayerMayAct())
        _state->Update();
}

bool InputMechView::PlayerMayAct() const
{
    if (_lockCount > 0)
        return false;
    Match3Scene* scene = Match3Scene::Instance();
    if (!scene || !scene->M3RoundInteractionsAllowed())
        return false;
    if (scene->LevelRound().View().IsReplayPlaybackMode())
        return false;
    if (TileView::FloatingAnimCount() >= 1)
        return false;
    const TutorialController* tutorial = TutorialController::Instance();
    // A playing tutorial closes the board unless its current step is of the M3 type; having no
    // current step closes it too. The scene's debug mode skips this test.
    if (tutorial && tutorial->IsTutorialPlaying() && !scene->DebugMode()) {
        const Step* step = tutorial->CurrentStep();
        if (!step || !step->isM3Type)
            return false;
    }
    return true;
}

// ---- The pointer ----

const M3PointerInput* InputMechView::Pointer() const
{
    // A host object whose input is not set counts as no pointer, so callers test one result and
    // may then use input directly.
    const M3PointerInput* pointer = M3PointerInput::Instance();
    return pointer && pointer->input ? pointer : nullptr;
}

Engine::Vector2 InputMechView::PointerPosition() const
{
    // The primary pointer's, whose press the states follow: a second finger
    // going down elsewhere is no drag of the first.
    const M3PointerInput* pointer = Pointer();
    return pointer ? pointer->input->PointerPosition(0) : Engine::Vector2{};
}

bool InputMechView::IsButtonHeld() const
{
    const M3PointerInput* pointer = Pointer();
    return pointer && pointer->input->GetPointer();
}

bool InputMechView::IsButtonReleased() const
{
    const M3PointerInput* pointer = Pointer();
    return pointer && pointer->input->GetPointerUp();
}

double InputMechView::UnscaledTime() const
{
    const M3PointerInput* pointer = Pointer();
    // Without a clock the time is 0. A selection stamp of 0 lies below the 0.001 that
    // SelectionTimerRuns asks for, so a booster selected then has no time limit.
    return pointer && pointer->unscaledTime ? pointer->unscaledTime() : 0.0;
}

bool InputMechView::CheckMouseButtonDown()
{
    const M3PointerInput* pointer = Pointer();
    if (!pointer || !pointer->input->GetPointerDown() || !pointer->eventSystem)
        return false;
    // Where the press went down, not where the pointer is now: a whole drag
    // may come in one frame, its release far from its press.
    const Engine::Vector2 position = pointer->input->PressPosition();
    // A refused press returns before the fields below are written, so they still describe the last
    // press the board took.
    if (pointer->eventSystem->IsPointerOverGameObject(position))
        return false;
    _onDownMousePosition = position;
    // The cell may lie off the board; the states test it before they act on it.
    _lastDownPos = CellPosAt(position, _lastDownPoint);
    return true;
}

GridCell InputMechView::GetCurrentMouseCellPos(GridPoint& mousePoint) const
{
    return CellPosAt(PointerPosition(), mousePoint);
}

GridCell InputMechView::CellPosAt(Engine::Vector2 screen, GridPoint& mousePoint) const
{
    const M3PointerInput* pointer = Pointer();
    // This result cannot be told from a true hit on cell 0, 0, which is why CellUnderPointer tests
    // for the pointer and camera itself.
    if (!pointer || !_camera) {
        mousePoint = GridPoint::ZERO;
        return GridCell::ZERO;
    }
    const Engine::Vector3 world = _camera->ScreenToWorldPoint(screen, pointer->screenSize);
    // Rows grow as world y falls, columns as x grows. A world point 2.5 cells right and 1.25 cells
    // below the origin gives row 1.25, col 2.5, and so cell 1, 2.
    mousePoint = GridPoint(-world.y / BoardView::CELL_SIZE, world.x / BoardView::CELL_SIZE);
    // Floor, not a plain cast: -0.3 must become -1, while a cast would give 0 and pull a touch
    // just outside the grid into its first row or column.
    return {static_cast<int>(std::floor(mousePoint.row)), static_cast<int>(std::floor(mousePoint.col))};
}

std::optional<GridCell> InputMechView::CellUnderPointer() const
{
    if (!Pointer() || !_camera)
        return std::nullopt;
    GridPoint point;
    const GridCell cell = GetCurrentMouseCellPos(point);
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const Match3::BoardCell* boardCell = roundView ? roundView->GetBoardCell(cell) : nullptr;
    return boardCell && boardCell->IsEnabled() ? std::optional<GridCell>(cell) : std::nullopt;
}

// ---- What the states share ----

bool InputMechView::TestPosIsValidForAction(GridCell pos, bool emptyCellAllowed)
{
    // A cell about to be selected needs a tile to start from. A drag's target or the press after a
    // selection may be empty, and then the mech alone decides.
    if (!emptyCellAllowed) {
        const LevelRoundView* roundView = LevelRoundView::Instance();
        const Match3::BoardCell* cell = roundView ? roundView->GetBoardCell(pos) : nullptr;
        if (!cell || !cell->fixedTile)
            return false;
    }
    return _mech->TestPosIsGoodForSomeAction(pos);
}

bool InputMechView::TestPosHasBoostTile(GridCell pos) const
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const Match3::BoardCell* cell = roundView ? roundView->GetBoardCell(pos) : nullptr;
    // A booster is known by the interface its tile's mech implements, not by an id, so a new
    // booster mech needs no change here.
    return cell && cell->fixedTile && dynamic_cast<const Match3::IBoostTileMech*>(cell->fixedTile->ParentMech());
}

void InputMechView::SelectPos(GridCell pos)
{
    _lastSelectedPos = pos;
    // A marker already out is only moved. After a debug spawn the view is idle with the marker
    // still shown, and the next selection takes over that one.
    if (!_selectionAnim) {
        const Match3Scene* scene = Match3Scene::Instance();
        _selectionAnim = M3Gfx::Instance()->mechs().input->GetCellSelection(
            scene ? scene->References().boardLayers.back : nullptr);
        _selectionAnim->PlayLoop("idle", 1.0f, true);
    }
    _selectionAnim->Display()->SetLocalPosition(BoardView::GetLocalPosition(pos, SELECTION_DELTA_ROW, 0.5f));
    // Starts the wait for the second tap: stamped at 10.0 seconds, the selection lapses from 12.0
    // on. Other tiles leave the stamp as it was.
    if (TestPosHasBoostTile(pos))
        _selectionTimerStartStamp = UnscaledTime();
}

void InputMechView::ClearSelection()
{
    if (_selectionAnim) {
        _selectionAnim->Release();
        _selectionAnim = nullptr;
    }
    // _lastSelectedPos is kept, because two of the states clear the selection first and then still
    // pass that cell to the mech.
    _selectionTimerStartStamp = 0.0;
}

bool InputMechView::CheckSelectionTimeout()
{
    if (!SelectionTimerRuns() || UnscaledTime() < _selectionTimerStartStamp + BOOST_TILE_ACTIVATION_TIMEOUT)
        return false;
    // On true the caller has to end its step, as the state it runs in is no longer the current
    // one.
    ClearSelection();
    SwitchState(*_idleState);
    return true;
}

void InputMechView::SwitchState(State& next)
{
    // The state objects are reused, so a flag left set would let the next press in that state drag
    // without first covering DRAG_START_THRESHOLD.
    if (_state)
        _state->_dragStarted = false;
    _state = &next;
}

bool InputMechView::CheckDragSwap(State& state)
{
    if (std::fabs(_frameMouseMove.x) < MOUSE_MOVE_THRESHOLD && std::fabs(_frameMouseMove.y) < MOUSE_MOVE_THRESHOLD)
        return false;
    // Screen pixels count y downwards; the drag's dy counts it upwards.
    const Engine::Vector2 position = PointerPosition();
    const float dx = position.x - _onDownMousePosition.x;
    const float dy = _onDownMousePosition.y - position.y;
    // An offset of 6 and 8 pixels is a distance of 10 and starts the drag; 6 and 7 is about 9.2
    // and does not. Once started, it stays so even if the pointer comes back towards the press.
    if (!state._dragStarted) {
        if (std::sqrt(dx * dx + dy * dy) < DRAG_START_THRESHOLD)
            return false;
        state._dragStarted = true;
    }
    GridPoint point;
    const GridCell pointerCell = GetCurrentMouseCellPos(point);
    if (pointerCell == _lastDownPos)
        return false;
    // Pressed at row 3, col 3 with the pointer now at row 3, col 4, the step 0, 1 is used as it
    // is. With the pointer at row 4, col 6, dx 120 and dy -40, the step 1, 3 has magnitude 4 and
    // is cut to 0, 1, so the target is row 3, col 4.
    GridVector step = pointerCell - _lastDownPos;
    // Past a neighbour, along x when the drag went more right (or less left)
    // than up: a step of zero is the engine's to refuse.
    if (step.ManhattanMagnitude() != 1)
        step = dx >= dy ? GridVector(0, StepSign(step.deltaCol)) : GridVector(StepSign(step.deltaRow), 0);
    ClearSelection();
    // The swap starts from the pressed cell, not the selected one: dragging from a neighbour of
    // the selection moves that neighbour's tile.
    const GridCell target = _lastDownPos + step;
    if (TestPosIsValidForAction(target, true))
        _mech->TryTriggerNearbyPosAction(_lastDownPos, target);
    // Idle even when the target was refused, so the same press cannot try again; idle waits for a
    // new one.
    SwitchState(*_idleState);
    return true;
}

bool InputMechView::CheckHeldPress(State& state)
{
    // A lapse or a drag that acted has already made the view idle. Returning false then keeps the
    // calling state from treating the release as a tap or swap as well.
    if (CheckSelectionTimeout())
        return false;
    if (IsButtonHeld()) {
        CheckDragSwap(state);
        return false;
    }
    // The frame's last move may have come with the release (a quick flick,
    // or a whole drag in one frame): a drag into a neighbour still swaps.
    if (IsButtonReleased() && CheckDragSwap(state))
        return false;
    return IsButtonReleased();
}

void InputMechView::TryShowTapEffect(GridCell mousePos, GridPoint mousePoint)
{
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const Match3::BoardCell* cell = roundView ? roundView->GetBoardCell(mousePos) : nullptr;
    if (!cell)
        return;
    // The order is tested before the call, so views of other orders are not asked until the tile
    // has had its turn.
    for (ITappedMechView* view : _tappedMechViews)
        if (view->TapEffectOrder() == 0 && view->TryShowTapEffectAtCell(*cell, mousePoint))
            return;
    const TilesView* tiles = TilesView::Instance();
    // The tile is asked only where the round view's mobility test passes, and a tile view without
    // ITappedTileView is passed over.
    if (cell->fixedTile && tiles && roundView->TestTileMobilityAllowedAtCell(*cell))
        if (auto* tapped = dynamic_cast<ITappedTileView*>(tiles->GetTileViewByModel(*cell->fixedTile)))
            tapped->ShowTapEffect();
    // A tile that reacted does not end the tap: the views are still offered it, and the first to
    // react ends it.
    for (ITappedMechView* view : _tappedMechViews)
        if (view->TryShowTapEffectAtCell(*cell, mousePoint))
            return;
}

void InputMechView::TrySpawnDebugBoostTile(GridCell pos)
{
    // The round hands it to the input mech's action trigger.
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->LevelRound().TryTriggerInputAction(
            std::make_shared<Match3::DbgSpawnBoostTileAction>(pos, _transformTileBoostId, _transformTileOrient));
}

} // namespace Norvellan::Game
