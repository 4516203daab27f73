/*
 * Plays one swap as a single tween sequence built up front: each tile that has a view gets its
 * slide and scale tweens, and callbacks at the end put the lifted display back among the tiles and
 * start a swap back's bounce. The tweens reach the views through the slots in _moved, which Forget
 * empties when a view goes back to its pool mid-swap. LoadAndStart sets up the state,
 * ForceCompleteAndRelease jumps to the end, and ClearForPool drops the sequence, the views and the
 * process.
 */
#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapAnimation.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapProcess.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {

using Engine::Vector3;
using Match3Core::GridCell;
using Match3Core::GridDir;

// Degrees about the view axis for a flash drawn pointing right.
float FxAngle(const GridDir& dir)
{
    if (dir == GridDir::UP)
        return 90.0f;
    if (dir == GridDir::LEFT)
        return 180.0f;
    if (dir == GridDir::DOWN)
        return 270.0f;
    // Right needs no turn, and any direction not matched above falls back to the same angle.
    return 0.0f;
}

// A tween of one vector of a tile view's display, through the view while
// the swap still holds it (view is the swap's slot, emptied when the view
// goes back to its pool).
template <Vector3 (Engine::Transform::*GET)() const, void (Engine::Transform::*SET)(Vector3)>
Engine::TweenerPtr<Vector3> DisplayTween(TileView* const& view, Vector3 end, float duration, Engine::EEase ease)
{
    // Both lambdas capture the slot by reference, not the view it holds now, so emptying the slot
    // turns the tween into a no-op. The slot itself must outlive the tween.
    auto tween = Engine::Tweens::To<Vector3>([&view] { return view ? (view->Display()->*GET)() : Vector3{}; },
                                             [&view](Vector3 value) {
                                                 if (view)
                                                     (view->Display()->*SET)(value);
                                             },
                                             end, duration);
    tween->SetEase(ease);
    return tween;
}

} // namespace

SwapAnimation::~SwapAnimation()
{
    // The sequence's tweens and callbacks refer to this object and its _moved slots, so it must
    // not run on after them.
    if (_sequence)
        _sequence->Kill();
}

void SwapAnimation::LoadAndStart(Match3::SwapProcess& process, bool isBackSwap)
{
    _process = &process;
    _isBackSwap = isBackSwap;
    // Milliseconds to seconds: a duration of 300 gives 0.3 in total and two parts of 0.15. The
    // times and _isBackSwap have to be set before the tiles are added, which reads them.
    _totalTime = static_cast<float>(process.duration) / 1000.0f;
    _part1Time = _totalTime * 0.5f;
    _part2Time = _totalTime - _part1Time;
    _sequence = M3TweenManager::Instance()->GetNewSequence();
    const GridCell from = process.fromCell->Pos();
    const GridCell to = process.toCell->Pos();
    // The moved tile's middle scale of 1.1 is above 1, so it is the one lifted; the other's 0.91
    // leaves it in its layer.
    TryAddTileAnimationToSequence(process.fromTile, from, to, FROM_TILE_MID_SCALE, _moved[0]);
    TryAddTileAnimationToSequence(process.toTile, to, from, TO_TILE_MID_SCALE, _moved[1]);
    // Appended after both tiles' tweens, so the bounce comes when the slide is over and the lifted
    // display has had its layer restored.
    if (isBackSwap)
        _sequence->AppendCallback([this] { TryAddTileImpulses(); });
    ShowFx();
}

void SwapAnimation::TryAddTileAnimationToSequence(Match3::Tile* tile, GridCell fromPos, GridCell toPos,
                                                  float midScaleValue, MovedView& moved)
{
    const TilesView* tiles = TilesView::Instance();
    TileView* view = tile && tiles ? tiles->GetTileViewByModel(*tile) : nullptr;
    if (!view)
        return;
    moved.view = view;
    // A tile can be killed while the swap runs; its view is then dropped from the slot at once,
    // before another tile can get it and be dragged along.
    moved.released = view->BeforeReleaseEvent.Subscribe([this, &moved] { Forget(moved); });
    Engine::Transform* display = view->Display();
    // The board's layers coincide with the world at rest: board places are world places.
    const Vector3 p0 = BoardView::GetLocalPosition(fromPos, 0.5f, 0.5f);
    const Vector3 p1 = BoardView::GetLocalPosition(toPos, 0.5f, 0.5f);
    const bool lifted = midScaleValue > 1.0f;
    if (lifted) {
        _temporaryTransferredTileDisplay = display;
        const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
        // The new parent can change where the display stands, so it is put on its start cell
        // explicitly afterwards.
        display->SetParent(layers ? layers->highFig : nullptr, false);
        display->SetPosition(p0);
    }
    const auto move = [&moved](Vector3 end, float duration, Engine::EEase ease) {
        return DisplayTween<&Engine::Transform::Position, &Engine::Transform::SetPosition>(moved.view, end, duration,
                                                                                            ease);
    };
    const auto scale = [&moved](Vector3 end, float duration, Engine::EEase ease) {
        return DisplayTween<&Engine::Transform::LocalScale, &Engine::Transform::SetLocalScale>(moved.view, end,
                                                                                                duration, ease);
    };
    if (_isBackSwap) {
        _sequence->Insert(0.0f, move(p1, _totalTime, Engine::EEase::InQuad));
    } else {
        // With cells 100 apart, the first half speeds up over 75 and the second slows down over
        // the remaining 25.
        _sequence->Insert(0.0f, move(p0 + (p1 - p0) * FIRST_PART_OF_WAY, _part1Time, Engine::EEase::InQuad));
        _sequence->Insert(_part1Time, move(p1, _part2Time, Engine::EEase::OutQuad));
    }
    _sequence->Insert(0.0f, scale({midScaleValue, midScaleValue, 1.0f}, _part1Time, Engine::EEase::InQuad));
    _sequence->Insert(_part1Time, scale({1.0f, 1.0f, 1.0f}, _part2Time, Engine::EEase::OutQuad));
    if (lifted)
        _sequence->AppendCallback([this] {
            // Forget clears this pointer if the view was released during the swap, so a display
            // that has left the swap is not moved to the tile layer.
            if (_temporaryTransferredTileDisplay)
                if (const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers())
                    _temporaryTransferredTileDisplay->SetParent(layers->fig1, true);
            _temporaryTransferredTileDisplay = nullptr;
        });
}

void SwapAnimation::ShowFx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    if (!gfx)
        return;
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    M3GfxAnimation* fx = gfx->mechs().swap->GetFxAnimation(layers ? layers->explosion.fx : nullptr);
    const GridCell from = _process->fromCell->Pos();
    const GridCell to = _process->toCell->Pos();
    const Vector3 middle
        = (BoardView::GetLocalPosition(from, 0.5f, 0.5f) + BoardView::GetLocalPosition(to, 0.5f, 0.5f)) * 0.5f;
    fx->Display()->SetLocalPosition(middle);
    // The flash points from the moved tile's cell to the other: a swap upwards turns it by 90
    // degrees.
    fx->Display()->SetLocalEulerAngles({0.0f, 0.0f, FxAngle(GridDir::FromTo(from, to))});
    fx->PlayOnceAndRelease();
}

void SwapAnimation::TryAddTileImpulses()
{
    if (!_process || !_process->fromCell || !_process->toCell)
        return;
    const GridDir dir = GridDir::FromTo(_process->fromCell->Pos(), _process->toCell->Pos());
    const float vel = PulsatorSettings::Current().swapBackVel;
    const TilesView* tiles = TilesView::Instance();
    if (!tiles)
        return;
    // The views are looked up by model again here, so a tile that has lost its view since the
    // start just gets no push.
    if (_process->fromTile)
        if (TileView* view = tiles->GetTileViewByModel(*_process->fromTile))
            view->AddImpulse(dir, vel);
    // The other tile travelled the opposite way, so its push is reversed.
    if (_process->toTile)
        if (TileView* view = tiles->GetTileViewByModel(*_process->toTile))
            view->AddImpulse(dir.BackDir(), vel);
}

void SwapAnimation::ForceCompleteAndRelease()
{
    // Completing with true also runs the end callbacks; without them the lifted display would stay
    // in the upper layer and a swap back would lose its bounce. A sequence already complete is
    // left alone, so they don't run twice.
    if (_sequence && !_sequence->IsComplete())
        _sequence->Complete(true);
    Release();
}

void SwapAnimation::Forget(MovedView& moved)
{
    // The display is compared through the view, so this has to come before the slot is emptied.
    if (moved.view && _temporaryTransferredTileDisplay == moved.view->Display())
        _temporaryTransferredTileDisplay = nullptr;
    moved.view = nullptr;
    moved.released.Reset();
}

void SwapAnimation::ForgetAll()
{
    for (MovedView& moved : _moved)
        Forget(moved);
    _temporaryTransferredTileDisplay = nullptr;
    _process = nullptr;
}

void SwapAnimation::ClearForPool()
{
    // The sequence is killed before the slots are emptied, so none of its steps runs against a
    // cleared state.
    if (_sequence)
        _sequence->Kill();
    _sequence = nullptr;
    ForgetAll();
}

void SwapAnimation::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    // The check comes first, so a refused call leaves the animation as it was.
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    ClearForPool();
}

void SwapAnimation::Release()
{
    // An animation that was given no pool stays as it is.
    if (_parentPool)
        _parentPool->PutInstance(this);
}

} // namespace Norvellan::Game
