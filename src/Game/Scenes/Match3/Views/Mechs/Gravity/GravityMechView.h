#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechListener.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <utility>
#include <vector>

namespace Norvellan::Game {

class M3EngineUpdater;
class PortalMechView;
class TileView;

// Shows tiles falling: it animates nothing itself, but every frame puts the
// view of each falling tile where its move process expects the tile at the
// engine's time, so the view follows the engine between its steps too. A
// landing bounces once; a step through a portal squeezes the tile and plays
// the portal's gates. While it
// places a tile's view it holds one position-updating lock of that view.
class GravityMechView final : public MechViewOf<Match3::GravityMech>,
                              public Match3::IGravityMechListener,
                              private IM3Updatable {
public:
    // The squeeze of a tile starting its fall in a portal, and of each later portal step.
    static constexpr float PORTAL_START_SQUEEZE = 0.2f;
    static constexpr float PORTAL_STEP_SQUEEZE = 0.1f;

    void OnGravityMoveProcessStarted(Match3::GravityMoveProcess& process) override;
    void OnGravityMoveProcessTileExchanged(Match3::GravityMoveProcess& moveProcess, Match3::Tile& srcTile,
                                           Match3::Tile& destTile) override;
    // Throws the engine's M3Exception "GravityMechView error!" for a process
    // it never heard start.
    void OnGravityMoveProcessFinished(Match3::GravityMoveProcess& process) override;
    void OnProcessProlonged(Match3::GravityMoveProcess& process) override;
    void OnMechEnd(const Match3Core::BaseMech& mech) override;

    // The view a running process moves; none for an unknown process or one
    // whose tile has no view yet.
    TileView* ViewOf(const Match3::GravityMoveProcess& process) const;
    std::size_t ProcessCount() const { return _tileViewsByMoveProcess.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    using Entry = std::pair<const Match3::GravityMoveProcess*, TileView*>;

    void UpdateM3() override;
    void Register(Match3::GravityMoveProcess& process);
    std::vector<Entry>::iterator Find(const Match3::GravityMoveProcess& process);
    static TileView* LockedViewOf(const Match3::Tile* tile);

    M3EngineUpdater* _engineUpdater = nullptr;
    // The round's portal view; null without portals.
    PortalMechView* _portalView = nullptr;
    // In start order; a board's worth at most.
    std::vector<Entry> _tileViewsByMoveProcess;
    Engine::EventSubscription _subscription;
    bool _inJuggler = false;
};

} // namespace Norvellan::Game
