/*
 * Places the pooled objects of blockers on the board, carries them along conveyors and gives them
 * back to their pool. Conveyor moves and pushes enter through SingleObjectBlockerView, which
 * passes them to the BlockerObjectView it owns; that view holds the element, its pulsator and the
 * current belt step. The element pointer is the shared state: it becomes null once the element is
 * handed over or released, and later moves then do nothing. A belt step is ended before its
 * element leaves the view.
 */
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace BlockerViews {

Engine::Vector3 CellCentre(Match3Core::GridCell pos)
{
    return BoardView::GetLocalPosition(pos, 0.5f, 0.5f);
}

void PlayBurstAt(M3GfxAnimation* burst, Match3Core::GridCell pos, float delay)
{
    if (!burst)
        return;
    burst->Display()->SetLocalPosition(CellCentre(pos));
    burst->PlayOnceAndRelease(delay);
}

Engine::Transform* Fig1Layer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    // Null while there is no current board, so callers need to check the result; the other layer
    // getters behave alike.
    return layers ? layers->fig1 : nullptr;
}

Engine::Transform* Fig2Layer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->fig2 : nullptr;
}

Engine::Transform* FrontLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->front : nullptr;
}

Engine::Transform* ExplosionFrontLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->explosion.front : nullptr;
}

// The header only forward-declares BoardCell, so its templates read a cell's position through this
// function, which is compiled where the type is complete.
Match3Core::GridCell PosOf(const Match3::BoardCell& cell)
{
    return cell.Pos();
}

float ConveyorMoveDuration()
{
    return ConveyorMechView::ELEMENT_MOVE_DURATION;
}

} // namespace BlockerViews

void BeltStep::ToCell(Engine::Transform& target, Match3Core::GridCell newPos, float duration)
{
    // The sequence is kept so that Finish or Stop can end it before the object changes hands.
    _move = TweenM3Animations::DoTweenMoveToCell(target, newPos, duration, nullptr, 0.0f, 0.0f);
}

void BeltStep::BetweenConveyorEdges(Engine::Transform& target, Match3Core::GridCell fromPos,
                                    Match3Core::GridCell newPos, const Match3Core::GridDir& fromDir,
                                    const Match3Core::GridDir& toDir, float duration)
{
    _move = TweenM3Animations::DoTweenElementBetweenConveyorEdges(target, fromPos, newPos, fromDir, toDir, duration,
                                                                  nullptr);
}

void BeltStep::Finish()
{
    // The member is emptied before the move completes, so a second Finish or Stop finds nothing to
    // do. A move that has already ended is left alone.
    if (Engine::SequencePtr move = std::exchange(_move, nullptr); move && move->IsActive() && !move->IsComplete())
        move->Complete();
}

void BeltStep::Stop()
{
    if (Engine::SequencePtr move = std::exchange(_move, nullptr); move && move->IsActive())
        move->Kill();
}

BlockerObjectView::BlockerObjectView(M3GfxAnimation& element, Match3Core::GridCell pos) : _element(&element)
{
    _element->Display()->SetLocalPosition(BlockerViews::CellCentre(pos));
    _pulsator = std::make_unique<TileViewPulsator>(_element->Display());
    // The juggler gets a raw pointer, so the pulsator must be removed there before it is
    // destroyed. The flag records that it was added; without an active juggler the view still
    // exists, but nothing here has its pulsator stepped.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(_pulsator.get());
        _inJuggler = true;
    }
    _pulsator->Reset();
}

BlockerObjectView::~BlockerObjectView()
{
    Dispose();
}

void BlockerObjectView::MoveToPos(Match3Core::GridCell newPos, float duration)
{
    if (_element)
        _beltStep.ToCell(*_element->Display(), newPos, duration);
}

bool BlockerObjectView::MoveBetweenConveyorEdges(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                                 const Match3Core::GridDir& fromDir,
                                                 const Match3Core::GridDir& toDir, float duration)
{
    if (!_element)
        return false;
    _beltStep.BetweenConveyorEdges(*_element->Display(), fromPos, newPos, fromDir, toDir, duration);
    return _element != nullptr;
}

void BlockerObjectView::AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell restPos)
{
    if (_pulsator)
        _pulsator->AddImpulse(impulseVelX, impulseVelY, BlockerViews::CellCentre(restPos));
}

void BlockerObjectView::PlayLastOnTileLayer(const std::string& stateName, float crossfadeDuration)
{
    if (_element)
        TileElementViews::MoveToTileLayer(*_element);
    PlayLastInPlace(stateName, crossfadeDuration);
}

void BlockerObjectView::PlayLastInPlace(const std::string& stateName, float crossfadeDuration)
{
    _beltStep.Finish();
    // Taking the pointer out first means the element is released once, by its last animation: a
    // later Dispose finds null and does not release it again.
    if (M3GfxAnimation* element = std::exchange(_element, nullptr))
        element->PlayOnceAndRelease(stateName, 1.0f, crossfadeDuration, 0.0f);
}

void BlockerObjectView::ReplaceElement(M3GfxAnimation* element)
{
    // The step belongs to the object replaced, which its owner gives back.
    _beltStep.Finish();
    _element = element;
    if (_pulsator)
        _pulsator->ChangeTargetDisplay(element ? element->Display() : nullptr);
}

void SingleObjectBlockerView::MoveToPos(Match3Core::GridCell newPos, float duration)
{
    // The cell changes when the move starts, not when it ends: on a slide from column 2 to column
    // 3, pos already reads 3 while the object is still between them.
    pos = newPos;
    if (_object)
        _object->MoveToPos(newPos, duration);
}

void SingleObjectBlockerView::MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                                     const Match3Core::GridDir& fromDir,
                                                     const Match3Core::GridDir& toDir, float duration)
{
    pos = newPos;
    // The hook takes a reference, so it runs only when the object reports that it still holds its
    // element.
    if (_object && _object->MoveBetweenConveyorEdges(fromPos, newPos, fromDir, toDir, duration))
        OnConveyorRide(*_object->Element());
}

void SingleObjectBlockerView::AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos)
{
    if (_object)
        _object->AddImpulse(impulseVelX, impulseVelY, currentPos);
}

// Can be called repeatedly, as the destructor does after an explicit call: each part is emptied as
// it is given up. The belt step stops first, so no move is running on the element when it is
// released.
void BlockerObjectView::Dispose()
{
    _beltStep.Stop();
    if (M3GfxAnimation* element = std::exchange(_element, nullptr))
        element->Release();
    if (_pulsator) {
        if (_inJuggler)
            if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
                juggler->Remove(_pulsator.get());
        _inJuggler = false;
        _pulsator.reset();
    }
}

} // namespace Norvellan::Game
