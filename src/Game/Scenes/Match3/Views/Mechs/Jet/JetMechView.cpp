/*
 * Turns the jet mech's events into bee flights, blasts, sounds and shakes. A destroyed jet tile
 * gives its bee to a first-in, first-out queue, and the next flight process to start takes the
 * front entry along with a pooled follower. The follower is found again by the process's address
 * for each leg and released when the process ends. A tile's destruction therefore has to be shown
 * before its flight starts, or that flight finds no bee of its own waiting.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetControllers.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetFlightProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetTile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

void JetMechView::PerformLoad()
{
    if (M3PoolContext::Instance()) {
        // The pool outlives PerformClear, so a later load reuses it and only fills it again.
        if (!_flyProcessViewPool)
            _flyProcessViewPool = std::make_unique<M3Pool<JetFlyProcessView>>();
        _flyProcessViewPool->Populate(FLY_PROCESS_VIEW_COUNT);
    }
    _subscription = _mech->listeners.Subscribe(*this);
}

void JetMechView::PerformClear()
{
    // The subscription goes first, so no jet event can add a follower while the map and the queue
    // are being emptied.
    _subscription.Reset();
    for (auto& [process, follower] : _flyProcessViewsByModel)
        follower->Release();
    _flyProcessViewsByModel.clear();
    // Bees still queued have no follower to release them, so this view must do it; an entry may
    // also hold no bee.
    for (const JetAnimEntry& entry : _jetAnimEntryQueue)
        if (entry.anim)
            entry.anim->Release();
    _jetAnimEntryQueue.clear();
}

void JetMechView::PlayBlastAt(M3GfxAnimation* blast, Match3Core::GridPoint pos, float delay)
{
    BoosterFx::PlaceAtPoint(*blast, pos);
    blast->PlayOnceAndRelease(delay);
}

void JetMechView::OnJetLaunchHits(Match3::IJetStartController& startController, Match3::BoardCell& startCell)
{
    M3Gfx* gfx = BoosterFx::Gfx();
    Engine::Transform* layer = BoosterFx::FxLayer();
    if (!gfx || !layer)
        return;
    const Match3Core::GridPoint at(static_cast<float>(startCell.Pos().row), static_cast<float>(startCell.Pos().col));
    // The quad controller is a plus controller too: asked first.
    if (dynamic_cast<Match3::JetQuadStartController*>(&startController))
        PlayBlastAt(gfx->mechs().combo->GetDoubleJetExplosion(layer), at, 0.0f);
    else if (dynamic_cast<Match3::JetPlusStartController*>(&startController))
        PlayBlastAt(gfx->mechs().jet->GetCrossExplosion(layer), at, 0.0f);
}

void JetMechView::OnJetProcessStart(Match3::JetFlightProcess& process)
{
    if (_flyProcessViewPool) {
        JetFlyProcessView* follower = _flyProcessViewPool->GetInstance();
        _flyProcessViewsByModel[&process] = follower;
        // With an empty queue the default entry stands: no bee, so Load takes a new one, and no
        // state to keep.
        JetAnimEntry entry;
        if (!_jetAnimEntryQueue.empty()) {
            entry = _jetAnimEntryQueue.front();
            _jetAnimEntryQueue.pop_front();
        }
        follower->Load(process, *_mech, entry.anim, entry.needKeepState);
    }
    BoosterFx::PlayClip(BEE_CLIP);
    if (LevelStatistics* statistics = BoosterFx::Statistics())
        statistics->AddBee(1);
    BoosterFx::Shake(SHAKE_STRENGTH, SHAKE_DURATION, START_SHAKE_DELAY);
}

void JetMechView::OnJetProcessFlightStart(Match3::JetFlightProcess& process, const Match3Core::GridPoint& toPoint,
                                          int duration, bool)
{
    // A process without a follower, as when no pool was made, is passed over here and in
    // OnJetProcessEnd.
    if (const auto found = _flyProcessViewsByModel.find(&process); found != _flyProcessViewsByModel.end())
        found->second->OnFlightStart(toPoint, duration);
}

void JetMechView::OnJetProcessEnd(Match3::JetFlightProcess& process)
{
    if (const auto found = _flyProcessViewsByModel.find(&process); found != _flyProcessViewsByModel.end()) {
        found->second->Release();
        // The key is the process's address, which a later process may get again, so the entry must
        // not outlive this one.
        _flyProcessViewsByModel.erase(found);
    }
    M3Gfx* gfx = BoosterFx::Gfx();
    const Match3::BoardCell* dest = process.DestCell();
    // A process with no destination cell shows no landing blast, but its closing sound and shake
    // still play.
    if (gfx && dest && BoosterFx::FxLayer()) {
        M3GfxAnimation* blast = BoosterFx::Restarted(gfx->shared().GetRocketExplosion(BoosterFx::FxLayer()));
        BoosterFx::PlaceAtCell(*blast, dest->Pos());
        blast->PlayOnceAndRelease();
    }
    BoosterFx::PlayClip(BEE_END_CLIP);
    BoosterFx::Shake(SHAKE_STRENGTH, SHAKE_DURATION, END_SHAKE_DELAY);
}

void JetMechView::OnJetWaveProcessHitCell(Match3::BoardCell& cell)
{
    BoosterFx::Highlight(cell, HIGHLIGHT_DELAY, 1.0f);
}

std::pair<bool, bool> JetMechView::TryShowDestroyTile(Match3::Tile& tile)
{
    // Other tiles get {false, false}; a jet tile gets {true, false} even when neither a bee nor a
    // blast could be shown.
    if (!dynamic_cast<Match3::JetTile*>(&tile))
        return {false, false};
    auto* view = dynamic_cast<BoostTileView*>(BoosterFx::ViewOf(&tile));
    // A tile with no boost view, or whose view gives up no picture, queues nothing, so a flight
    // may start with the queue empty.
    if (M3GfxAnimation* bee = view ? view->DisconnectAndGetView() : nullptr) {
        if (Engine::Transform* layer = BoosterFx::FlightLayer())
            bee->Display()->SetParent(layer, true);
        RegisterFlight(bee, false);
    }
    M3Gfx* gfx = BoosterFx::Gfx();
    if (gfx && BoosterFx::FxLayer())
        PlayBlastAt(gfx->mechs().jet->GetCrossExplosion(BoosterFx::FxLayer()), tile.Pos(), TILE_BLAST_DELAY);
    return {true, false};
}

Engine::Color JetMechView::GetFxColorByTile(const Match3::Tile&) const
{
    return BoosterFx::JET_FX_COLOR;
}

void JetMechView::RegisterFlight(M3GfxAnimation* jetView, bool needKeepState)
{
    // Order decides the pairing: if bee A is registered before bee B, the first flight to start
    // takes A and the second takes B.
    _jetAnimEntryQueue.push_back({jetView, needKeepState});
}

const JetFlyProcessView* JetMechView::FollowerOf(const Match3::JetFlightProcess& process) const
{
    // Null before the process starts, after it ends, or when it started without a follower pool.
    const auto found = _flyProcessViewsByModel.find(&process);
    return found == _flyProcessViewsByModel.end() ? nullptr : found->second;
}

} // namespace Norvellan::Game
