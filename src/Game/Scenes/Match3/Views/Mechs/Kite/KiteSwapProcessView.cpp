/*
 * Animates a kite and another tile changing places by moving the displays of their two views while
 * each view holds a position lock. LoadAndStart finds and locks the views and builds one tween per
 * display; ForceCompleteAndRelease then finishes both sides, while OnToTileLost and OnFromKiteLost
 * drop one side and leave the other running. A null view pointer marks a side with no lock to give
 * back, so a lock is not removed twice. ClearForPool stops tweens and forgets views without
 * unlocking them, so the locks have to be returned first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteSwapProcessView.h"

#include "Engines/Match3/Models/Mechs/Kite/KiteSwapProcess.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteTile.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/Transform.h"
#include "Tween/Sequence.h"

#include <stdexcept>

namespace Norvellan::Game {

void KiteSwapProcessView::LoadAndStart(Match3::KiteSwapProcess& process)
{
    const TilesView* tiles = TilesView::Instance();
    // A missing model, a missing TilesView or a view of another type all end as null here, and the
    // later steps check for it, so one side can move without the other's view.
    _kiteView = process.FromKite && tiles ? dynamic_cast<KiteTileView*>(tiles->GetTileViewByModel(*process.FromKite))
                                          : nullptr;
    _otherTileView = process.ToTile && tiles ? tiles->GetTileViewByModel(*process.ToTile) : nullptr;
    if (_kiteView)
        _kiteView->AddPositionUpdatingLock();
    if (_otherTileView)
        _otherTileView->AddPositionUpdatingLock();
    // Both cells are needed to place the ends of the moves. With a model missing nothing is
    // tweened, but a lock taken above still has to be returned.
    if (!process.FromKite || !process.ToTile)
        return;
    const Match3Core::GridPoint kitePos = process.FromKite->Pos();
    const Match3Core::GridPoint tilePos = process.ToTile->Pos();
    // The first offset counts rows down from the cell's top edge, so 0.5 is the middle. For a kite
    // in row 5 under a tile in row 4, kTop (5 + 0.0) and tBottom (4 + 1.0) are the same edge;
    // across a portal they lie apart.
    const Engine::Vector3 k = BoardView::GetLocalPosition(kitePos, 0.5f, 0.5f, 0.0f);
    const Engine::Vector3 kTop = BoardView::GetLocalPosition(kitePos, 0.0f, 0.5f, 0.0f);
    const Engine::Vector3 t = BoardView::GetLocalPosition(tilePos, 0.5f, 0.5f, 0.0f);
    const Engine::Vector3 tBottom = BoardView::GetLocalPosition(tilePos, 1.0f, 0.5f, 0.0f);
    if (process.PortalMode) {
        // The kite goes in at its own top edge and comes out at the tile's bottom edge; the other
        // tile takes the same path backwards.
        if (_kiteView)
            _kiteTween = CreateThroughPortalTileSwapTween(*_kiteView->Display(), kTop, tBottom, t);
        if (_otherTileView)
            _otherTileTween = CreateThroughPortalTileSwapTween(*_otherTileView->Display(), tBottom, kTop, k);
        return;
    }
    if (_kiteView) {
        _kiteView->ShowLiftUp();
        _kiteTween = ElementViewKit::LocalMove(*_kiteView->Display(), t, JUMP_DURATION);
        // Both plain moves wait 0.2 s and last 0.583 s, so the displays arrive together at 0.783
        // s, the same time as KiteTileView::RISE_DURATION.
        _kiteTween->SetEase(Engine::EEase::OutSine).SetDelay(PRE_JUMP_DURATION);
    }
    if (_otherTileView) {
        _otherTileTween = ElementViewKit::LocalMove(*_otherTileView->Display(), k, JUMP_DURATION);
        _otherTileTween->SetEase(Engine::EEase::Linear).SetDelay(PRE_JUMP_DURATION);
    }
}

// The sequence's callback keeps a reference to the display, so the display has to outlive the
// sequence, or the tween must be killed first.
Engine::TweenPtr KiteSwapProcessView::CreateThroughPortalTileSwapTween(Engine::Transform& tileViewDisplay,
                                                                       Engine::Vector3 portalInPos,
                                                                       Engine::Vector3 portalOutPos,
                                                                       Engine::Vector3 finalPos)
{
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!manager)
        throw std::logic_error("m3TweenManager is not active!");
    Engine::SequencePtr sequence = manager->GetNewSequence();
    const auto linear = [](Engine::TweenPtr tween) {
        tween->SetEase(Engine::EEase::Linear);
        return tween;
    };
    sequence->Insert(PRE_JUMP_DURATION, linear(ElementViewKit::LocalMove(tileViewDisplay, portalInPos, HALF_JUMP_DURATION)));
    sequence->Insert(PRE_JUMP_DURATION, linear(ElementViewKit::LocalScale(
                                            tileViewDisplay, {PORTAL_SCALE, PORTAL_SCALE, 1.0f}, HALF_JUMP_DURATION)));
    // The second half starts at 0.2 + 0.2915 = 0.4915 s, when the display is at its smallest, and
    // ends at 0.783 s like the plain jump.
    const float out = PRE_JUMP_DURATION + HALF_JUMP_DURATION;
    // The display jumps to the other edge as it comes out there.
    sequence->InsertCallback(out, [&tileViewDisplay, portalOutPos] { tileViewDisplay.SetLocalPosition(portalOutPos); });
    sequence->Insert(out, linear(ElementViewKit::LocalMove(tileViewDisplay, finalPos, HALF_JUMP_DURATION)));
    sequence->Insert(out, linear(ElementViewKit::LocalScale(tileViewDisplay, {1.0f, 1.0f, 1.0f}, HALF_JUMP_DURATION)));
    return sequence;
}

void KiteSwapProcessView::ForceCompleteAndRelease()
{
    // The tweens are completed before the locks go, so the displays already stand at their new
    // places when the views are unlocked.
    for (Engine::TweenPtr* tween : {&_kiteTween, &_otherTileTween})
        if (*tween && (*tween)->IsActive() && !(*tween)->IsComplete())
            (*tween)->Complete(true);
    if (_kiteView)
        _kiteView->RemovePositionUpdatingLock();
    if (_otherTileView)
        _otherTileView->RemovePositionUpdatingLock();
    _kiteView = nullptr;
    _otherTileView = nullptr;
    // This comes last because the pool may own the object from here on; no member is touched
    // afterwards.
    Release();
}

void KiteSwapProcessView::OnToTileLost()
{
    // The tween goes before the view is forgotten, since it still works on that view's display.
    if (_otherTileTween)
        _otherTileTween->Kill(false);
    _otherTileTween.reset();
    if (_otherTileView)
        _otherTileView->RemovePositionUpdatingLock();
    _otherTileView = nullptr;
}

void KiteSwapProcessView::OnFromKiteLost()
{
    if (_kiteTween)
        _kiteTween->Kill(false);
    _kiteTween.reset();
    if (_kiteView)
        _kiteView->RemovePositionUpdatingLock();
    _kiteView = nullptr;
}

void KiteSwapProcessView::KillTweens()
{
    for (Engine::TweenPtr* tween : {&_kiteTween, &_otherTileTween}) {
        if (*tween)
            (*tween)->Kill(false);
        tween->reset();
    }
}

void KiteSwapProcessView::ClearForPool()
{
    KillTweens();
    _kiteView = nullptr;
    _otherTileView = nullptr;
}

void KiteSwapProcessView::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    ClearForPool();
}

void KiteSwapProcessView::Release()
{
    if (_parentPool)
        _parentPool->PutInstance(this);
}

} // namespace Norvellan::Game
