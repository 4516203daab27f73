#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetFlyProcessView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileDestroyingMechView.h"

#include <deque>
#include <map>
#include <memory>

namespace Norvellan::Game {

class M3GfxAnimation;

// The bees: a triggered jet tile's bee is taken over and flies the next
// flight that starts, leg after leg, to its landing blast; the launch hits
// show their blast and light their cells.
class JetMechView final : public MechViewOf<Match3::JetMech>,
                          public Match3::IJetMechListener,
                          public ITileDestroyingMechView,
                          public ITileFxColorProvideMechView {
public:
    static constexpr int FLY_PROCESS_VIEW_COUNT = 15;
    static constexpr float HIGHLIGHT_DELAY = 0.3f;
    static constexpr float TILE_BLAST_DELAY = 0.1f;
    static constexpr float START_SHAKE_DELAY = 0.1f;
    static constexpr float END_SHAKE_DELAY = 0.05f;
    static constexpr float SHAKE_STRENGTH = 0.1f;
    static constexpr float SHAKE_DURATION = 0.15f;
    static constexpr const char* BEE_CLIP = "bee";
    static constexpr const char* BEE_END_CLIP = "bee_end";

    // A bee handed over, waiting for the next flight.
    struct JetAnimEntry {
        M3GfxAnimation* anim = nullptr;
        // The flight keeps the picture's present state instead of "idle".
        bool needKeepState = false;
    };

    void OnJetProcessStart(Match3::JetFlightProcess& process) override;
    void OnJetProcessFlightStart(Match3::JetFlightProcess& process, const Match3Core::GridPoint& toPoint,
                                 int duration, bool isTemporary) override;
    void OnJetProcessEnd(Match3::JetFlightProcess& process) override;
    void OnJetWaveProcessHitCell(Match3::BoardCell& cell) override;
    void OnJetLaunchHits(Match3::IJetStartController& startController, Match3::BoardCell& startCell) override;

    int ViewDestroyOrder() const override { return 3; }
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override;
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const override;

    void RegisterFlight(M3GfxAnimation* jetView, bool needKeepState);

    const JetFlyProcessView* FollowerOf(const Match3::JetFlightProcess& process) const;
    std::size_t WaitingBeeCount() const { return _jetAnimEntryQueue.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void PlayBlastAt(M3GfxAnimation* blast, Match3Core::GridPoint pos, float delay);

    std::unique_ptr<M3Pool<JetFlyProcessView>> _flyProcessViewPool;
    std::map<const Match3::JetFlightProcess*, JetFlyProcessView*> _flyProcessViewsByModel;
    std::deque<JetAnimEntry> _jetAnimEntryQueue;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
