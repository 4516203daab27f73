/*
 * Shows one popcorn by swapping pooled packs inside a single board object, while an idle generator
 * decides when the resting pack moves. Tap, level change and conveyor ride share a pattern: stop
 * the idle, play a one-shot animation, and start the idle again from its callback. The level on
 * show is kept apart from the model's level, since the model may already have moved on when a
 * handler runs. Smoke belongs to the level-1 pack and is taken from its pool on first need.
 */
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Popcorn/Popcorn.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
Engine::Transform* PopcornViewPeelLayer()
{
    const auto* layers = Match3Scene::CurrentBoardLayers();
    return layers ? layers->explosion.fig2 : nullptr;
}
} // namespace

// The hooks read the shown level and the pack, so both are set before the generator is activated
// at the end.
PopcornView::PopcornView(PopcornMechGfx& gfx, const Match3::Popcorn& popcorn, Engine::Transform* layer)
    : _gfx(gfx), _popcorn(&popcorn), _layer(layer)
{
    _idleEventGenerator = std::make_unique<IdleEventGenerator>(*this, TileElementViews::IDLE_MIN_DELAY,
                                                               TileElementViews::IDLE_MAX_DELAY);
    _idleEventGenerator->SetHooker(this);
    M3GfxAnimation* pack = _gfx.GetPackElement(popcorn.Level(), layer);
    _animLevel = popcorn.Level();
    _object.emplace(*pack, popcorn.Cell().Pos());
    pack->GotoAndStop("idle", 0.0f);
    _idleEventGenerator->ActivateWithProgress();
}

PopcornView::~PopcornView()
{
    Dispose();
}

// The callbacks of one-shot animations come here; once Dispose has dropped the generator there is
// nothing left to start.
void PopcornView::ActivateIdle(M3GfxAnimation& anim)
{
    if (_idleEventGenerator)
        _idleEventGenerator->Activate(anim);
}

void PopcornView::HandleIdleEvent()
{
    if (M3GfxAnimation* pack = Pack())
        pack->PlayOnce("idle");
}

// Returns true when the view runs the idle itself, which holds for a level-1 pack; higher levels,
// or a view without a pack, return false.
bool PopcornView::HookIdleEventGeneratorActivation()
{
    M3GfxAnimation* pack = Pack();
    if (_animLevel != 1 || !pack)
        return false;
    // A level-1 pack loops its idle and smokes: no idle events.
    pack->PlayLoop("idle", 1.0f, true);
    // The smoke is parented to the pack and kept after a stop, so an idle that resumes after a tap
    // replays the same instance.
    if (!_smokePs)
        _smokePs = _gfx.GetSmokePs(pack->Display());
    _smokePs->Play();
    return true;
}

bool PopcornView::HookIdleEventGeneratorDeactivation()
{
    M3GfxAnimation* pack = Pack();
    if (_animLevel != 1 || !pack)
        return false;
    pack->GotoAndStop("idle", 0.0f);
    if (_smokePs)
        _smokePs->Stop(nullptr);
    return true;
}

void PopcornView::ShowTap()
{
    M3GfxAnimation* pack = Pack();
    if (!pack)
        return;
    // This comes before the tap animation because the level-1 deactivation hook sets the pack back
    // to the start of "idle", which would cut the tap short.
    _idleEventGenerator->Deactivate();
    pack->PlayOnce("tap", [this](M3GfxAnimation& anim) { ActivateIdle(anim); });
}

void PopcornView::SetPack(M3GfxAnimation* pack)
{
    if (_object)
        _object->ReplaceElement(pack);
}

void PopcornView::PeelOff(M3GfxAnimation& pack)
{
    pack.PlayOnceAndRelease("off");
    BoardView::TransferToExplosionLayer(*pack.Display(), PopcornViewPeelLayer());
}

void PopcornView::ShowLevelChange()
{
    M3GfxAnimation* old = Pack();
    if (!old || !_popcorn)
        return;
    // The shown level is still the old one here, so going from 2 to 1 stops the idle as a level-2
    // pack. By the time "on" ends the level is 1, and the activation hook starts the loop and the
    // smoke.
    _idleEventGenerator->Deactivate();
    PeelOff(*old);
    M3GfxAnimation* pack = _gfx.GetPackElement(_popcorn->Level(), _layer);
    _animLevel = _popcorn->Level();
    pack->Display()->SetLocalPosition(BlockerViews::CellCentre(_popcorn->Cell().Pos()));
    SetPack(pack);
    pack->PlayOnce("on", [this](M3GfxAnimation& anim) { ActivateIdle(anim); });
    BlockerViews::PlayBurstAt(_gfx.GetElementTransformFx(BoosterFx::FxLayer()), _popcorn->Cell().Pos(),
                              TRANSFORM_FX_DELAY);
}

// Peels every level above 1 at the same spot and leaves a level-1 pack on show. From level 3 it
// peels the current pack, then takes a level-2 pack just to peel it; from level 2 the loop does
// not run. The caller must make sure there is a pack.
void PopcornView::ForceToLevel1()
{
    M3GfxAnimation* top = Pack();
    // Copied before the peel, which moves the pack to another layer and hands it back to its pool
    // when "off" ends.
    const Engine::Vector3 at = top->Display()->LocalPosition();
    PeelOff(*top);
    for (int level = _animLevel - 1; level >= 2; --level) {
        M3GfxAnimation* pack = _gfx.GetPackElement(level, _layer);
        pack->Display()->SetLocalPosition(at);
        PeelOff(*pack);
    }
    M3GfxAnimation* pack = _gfx.GetPackElement(1, _layer);
    pack->Display()->SetLocalPosition(at);
    SetPack(pack);
    _animLevel = 1;
}

void PopcornView::ShowDestroy()
{
    if (!Pack() || !_popcorn)
        return;
    _idleEventGenerator->Deactivate();
    // The smoke hangs under the pack, so it is moved out before the pack is released. Taking the
    // pointer out of the member keeps Dispose from releasing it a second time, and the delayed
    // call captures the smoke alone, so it does not depend on this view.
    if (M3GfxParticleSystem* smoke = std::exchange(_smokePs, nullptr)) {
        BoardView::TransferToExplosionLayer(*smoke->Display(), BoosterFx::FxLayer());
        smoke->Stop(nullptr);
        BoosterFx::Schedule(SMOKE_RELEASE_DELAY, [smoke] { smoke->Release(); });
    }
    // A robot or a page change takes every level at once.
    if (_animLevel > 1)
        ForceToLevel1();
    Pack()->PlayOnceAndRelease("off");
    // With no pack left, later taps, level changes and destroys return early.
    SetPack(nullptr);
    const Match3::BoardCell& cell = _popcorn->Cell();
    BlockerViews::PlayBurstAt(_gfx.GetElementBlowFx(BoosterFx::FxLayer()), cell.Pos(), BLOW_FX_DELAY);
    for (const Match3::BoardCell* around : cell.EnumerateAroundCells(true, false))
        if (around && around->IsEnabled())
            BoosterFx::Highlight(*around, HIGHLIGHT_DELAY, 1.0f);
}

void PopcornView::UpdatePosition()
{
    if (M3GfxAnimation* pack = Pack(); pack && _popcorn)
        pack->Display()->SetLocalPosition(BlockerViews::CellCentre(_popcorn->Cell().Pos()));
}

void PopcornView::MoveToPos(Match3Core::GridCell newPos, float duration)
{
    if (_object)
        _object->MoveToPos(newPos, duration);
}

void PopcornView::MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                         const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                         float duration)
{
    // A refused move leaves the idle and the smoke as they were.
    if (!_object || !_object->MoveBetweenConveyorEdges(fromPos, newPos, fromDir, toDir, duration))
        return;
    _idleEventGenerator->Deactivate();
    if (_smokePs)
        _smokePs->Stop(nullptr);
    Pack()->PlayOnce("conveyor", [this](M3GfxAnimation& anim) { ActivateIdle(anim); });
}

void PopcornView::AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos)
{
    if (_object)
        _object->AddImpulse(impulseVelX, impulseVelY, currentPos);
}

// Can run twice, since the destructor calls it again after an explicit call. The generator goes
// first, while the pack and smoke its hooks touch still exist, and the smoke is released before
// the pack it hangs under.
void PopcornView::Dispose()
{
    if (_idleEventGenerator) {
        _idleEventGenerator->Dispose();
        _idleEventGenerator.reset();
    }
    if (M3GfxParticleSystem* smoke = std::exchange(_smokePs, nullptr))
        smoke->Release();
    _object.reset();
    _popcorn = nullptr;
    _layer = nullptr;
}

} // namespace Norvellan::Game
