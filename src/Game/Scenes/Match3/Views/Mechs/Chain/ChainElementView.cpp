/*
 * Draws the one or two chains of a cell and animates their shakes, breaks, impulses and belt
 * moves. The element view only fans a call out to its chains; each chain keeps a still object for
 * rest and moves, and trades it for an animated one while it shakes. An effect first forces the
 * running one to its end, which also guarantees a still object whose position the next step can
 * read. A broken or disposed chain turns down further effects, so the order in which late events
 * arrive does not matter.
 */
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainElementView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainElement.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Views/Mechs/Chain/ChainMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

// The "!=" works as an exclusive or. With an element that is flipped, the first chain
// (negateFlipped false) gets true and the second (negateFlipped true) gets false; with an
// unflipped one it is the other way round, so the two always cross.
ChainElementView::Chain::Chain(ChainMechGfx& gfx, const ChainElementView& parentView, Engine::Transform* layer,
                               bool negateFlipped)
    : _gfx(gfx), _parentView(&parentView), _layer(layer), _flipped(parentView.Element()->Flipped() != negateFlipped)
{
    SetStaticAnim();
}

ChainElementView::Chain::~Chain()
{
    Dispose();
}

void ChainElementView::Chain::SetStaticAnim()
{
    // The place comes from the model's cell at this moment, not from the object that was shown
    // before. A still object fetched after a shake therefore lands wherever the element is now.
    _staticAnim = _gfx.GetStaticElement(_flipped, _layer);
    _staticAnim->Display()->SetLocalPosition(BlockerViews::CellCentre(_parentView->Element()->Cell().Pos()));
    _staticAnim->GotoAndStop("idle", 0.0f);
}

void ChainElementView::Chain::RemovePulsator()
{
    if (!_pulsator)
        return;
    // The juggler was given a bare pointer, so the pulsator has to be taken out before the reset
    // below frees it. With no active juggler there is nothing to take it out of, and only the flag
    // is cleared.
    if (_pulsatorInJuggler)
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(_pulsator.get());
    _pulsatorInJuggler = false;
    _pulsator.reset();
}

void ChainElementView::Chain::TryForceCurrentAnimationComplete()
{
    // The still object may go back to its pool next.
    _beltStep.Finish();
    // Ending the shake brings the still object back, so after this call a chain that has not been
    // broken has one, and callers use it without a null check.
    if (_tapAnim)
        OnTapAnimComplete();
    // A pulsator may have left the still object away from its place, so it is put back on the cell
    // centre once nothing drives it any more.
    if (_pulsator) {
        RemovePulsator();
        if (_staticAnim)
            _staticAnim->Display()->SetLocalPosition(BlockerViews::CellCentre(_parentView->Element()->Cell().Pos()));
    }
    if (_staticAnim)
        _staticAnim->GotoAndStop("idle", 0.0f);
}

void ChainElementView::Chain::OnTapAnimComplete()
{
    // Reached both from the end of the "tap" animation and from a forced finish. The field is
    // emptied before the release, so a second call finds nothing to release and does not fetch a
    // second still object.
    if (M3GfxAnimation* tap = std::exchange(_tapAnim, nullptr))
        tap->Release();
    if (!_staticAnim)
        SetStaticAnim();
}

void ChainElementView::Chain::ShowTapEffect()
{
    if (_destroyed)
        return;
    // Must come first: during an earlier shake _staticAnim is null, and this call fills it again
    // for the lines below.
    TryForceCurrentAnimationComplete();
    _tapAnim = _gfx.GetElement(_flipped, _layer);
    // The animated object takes over the still one's position, so the still one may only be
    // released after this has been read.
    _tapAnim->Display()->SetLocalPosition(_staticAnim->Display()->LocalPosition());
    _tapAnim->PlayOnce("tap", [this](M3GfxAnimation&) { OnTapAnimComplete(); });
    std::exchange(_staticAnim, nullptr)->Release();
}

void ChainElementView::Chain::ShowDestroy()
{
    if (_destroyed)
        return;
    // From here on the chain has no still object, and the flag is what keeps later effects from
    // reaching for it.
    _destroyed = true;
    TryForceCurrentAnimationComplete();
    // The breaking object is not stored in a member. It plays in the explosion layer and releases
    // itself, so disposing of the chain meanwhile does not touch it.
    M3GfxAnimation* off = _gfx.GetElement(_flipped, BlockerViews::ExplosionFrontLayer());
    off->Display()->SetLocalPosition(_staticAnim->Display()->LocalPosition());
    off->PlayOnceAndRelease("off", 1.0f, 0.0f, 0.0f);
    std::exchange(_staticAnim, nullptr)->Release();
}

void ChainElementView::Chain::AddImpulse(float impulseVelX, float impulseVelY)
{
    if (_destroyed)
        return;
    TryForceCurrentAnimationComplete();
    _pulsator = std::make_unique<TileViewPulsator>(_staticAnim->Display());
    // Without an active juggler the pulsator is still created, but the flag stays false, so
    // RemovePulsator will just free it.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(_pulsator.get());
        _pulsatorInJuggler = true;
    }
    // The rest position is read after the previous effect was finished, so repeated impulses do
    // not add up to a drift.
    _pulsator->AddImpulse(impulseVelX, impulseVelY, _staticAnim->Display()->LocalPosition());
}

void ChainElementView::Chain::MoveToPos(Match3Core::GridCell newPos, float duration)
{
    if (_destroyed)
        return;
    // A belt step that is still running is finished first, so the new one starts from the old
    // one's end and not from halfway.
    TryForceCurrentAnimationComplete();
    _beltStep.ToCell(*_staticAnim->Display(), newPos, duration);
}

void ChainElementView::Chain::MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                                     const Match3Core::GridDir& fromDir,
                                                     const Match3Core::GridDir& toDir, float duration)
{
    if (_destroyed)
        return;
    TryForceCurrentAnimationComplete();
    _beltStep.BetweenConveyorEdges(*_staticAnim->Display(), fromPos, newPos, fromDir, toDir, duration);
    // The callback uses only the animation it is handed and captures nothing of the chain.
    _staticAnim->PlayOnce("conveyor", [](M3GfxAnimation& anim) { anim.GotoAndStop("idle", 0.0f); });
}

void ChainElementView::Chain::Dispose()
{
    // The step is stopped here, not finished as in TryForceCurrentAnimationComplete, since the
    // object is about to be given up. Every field is emptied on the way, so a second call, such as
    // the one from the destructor, does nothing more.
    _beltStep.Stop();
    if (M3GfxAnimation* still = std::exchange(_staticAnim, nullptr))
        still->Release();
    if (M3GfxAnimation* tap = std::exchange(_tapAnim, nullptr))
        tap->Release();
    RemovePulsator();
    _destroyed = true;
}

ChainElementView::ChainElementView(ChainMechGfx& gfx, const Match3::ChainElement& element,
                                   Engine::Transform* layer1, Engine::Transform* layer2)
    : _element(&element)
{
    // The chains read the element through this view in their constructor, so _element has to be
    // set before they are created.
    _chain1.emplace(gfx, *this, layer1, false);
    if (element.Level() == 2)
        _chain2.emplace(gfx, *this, layer2, true);
}

void ChainElementView::ShowLevelDown()
{
    // The broken second chain stays in its optional and ignores later calls. A view built at level
    // 1 has no second chain and only shakes.
    if (_chain2)
        _chain2->ShowDestroy();
    if (_chain1)
        _chain1->ShowTapEffect();
}

void ChainElementView::ShowDestroy()
{
    // After a level drop only the first chain still reacts, as the second is already broken. If
    // both are intact, both break together.
    ForEachChain([](Chain& chain) { chain.ShowDestroy(); });
}

void ChainElementView::ShowTapEffect()
{
    ForEachChain([](Chain& chain) { chain.ShowTapEffect(); });
}

void ChainElementView::MoveToPos(Match3Core::GridCell newPos, float duration)
{
    ForEachChain([&](Chain& chain) { chain.MoveToPos(newPos, duration); });
}

void ChainElementView::MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                              const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                              float duration)
{
    ForEachChain([&](Chain& chain) { chain.MoveToPosWithDirection(fromPos, newPos, fromDir, toDir, duration); });
}

void ChainElementView::AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell)
{
    // The cell argument is not used: each chain swings about the position of its own still object.
    ForEachChain([&](Chain& chain) { chain.AddImpulse(impulseVelX, impulseVelY); });
}

void ChainElementView::Dispose()
{
    ForEachChain([](Chain& chain) { chain.Dispose(); });
    // Resetting runs the destructor, which disposes again without effect. Afterwards Chain1() and
    // Chain2() return null.
    _chain2.reset();
    _chain1.reset();
}

} // namespace Norvellan::Game
