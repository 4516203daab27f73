#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileDestroyingMechView.h"
#include "Tween/Tween.h"

#include <map>
#include <set>

namespace Engine {
class Transform;
}

namespace Norvellan::Match3 {
class LineWaveProcess;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;

// The rockets: a blast where a line tile fires, a rocket half flying along
// each of its two waves, highlights and pushes along the path, a coloured
// blast for every colour tile a wave destroys and a final blast where a
// wave is stopped on the page in play.
class LineMechView final : public MechViewOf<Match3::LineMech>,
                           public Match3::ILineMechListener,
                           public ITileDestroyingMechView,
                           public ITileFxColorProvideMechView {
public:
    static constexpr int CELLS_FOR_FLIGHT_COUNT = 14;
    static constexpr float FLIGHT_TIME = 1.1666667f;
    static constexpr float EXPLOSION_DELAY = 0.15f;
    static constexpr float SHAKE_DELAY = 0.2f;
    static constexpr float SHAKE_STRENGTH = 0.08f;
    static constexpr float SHAKE_DURATION = 0.25f;
    static constexpr float HIGHLIGHT_DELAY = 0.4f;
    static constexpr float RELEASE_DELAY = 1.5f;
    static constexpr const char* FLIGHT_START_STATE = "flightStart";
    static constexpr const char* FLIGHT_END_STATE = "flightEnd";
    static constexpr const char* ROCKET_CLIP = "rocket";

    void OnLineWaveProcessStarted(Match3::BoardCell& epicenter, Match3::LineWaveProcess& proc) override;
    void OnLineTileBlow(const Match3Core::GridCell& epicenter) override;
    void OnLineWaveProcessDone(Match3::LineWaveProcess& process, Match3::BoardCell* endCell) override;
    void OnLineWaveProcessHitCell(Match3::BoardCell& hitCell, Match3Core::GridDir dir) override;

    int ViewDestroyOrder() const override { return 3; }
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override;
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const override;

    // Stops a rocket still flying and gives it back; nothing for one already gone.
    void ReleasePart(M3GfxAnimation* part);
    // Pushes the tile at pos, when it may move, along the wave and away from hitPos.
    static void AddImpulse(Match3Core::GridCell pos, Match3Core::GridCell hitPos, Match3Core::GridDir waveDir,
                           float strength);
    // The tiles of the hit cell and of its two neighbours across the wave,
    // each pushed along the wave and away from its path.
    static void PushTilesAcrossWave(const Match3::BoardCell& hitCell, Match3Core::GridDir dir);
    static void AddImpulseToTile(const Match3::Tile& tile, Match3Core::GridDir dirFromHit,
                                 Match3Core::GridDir waveDir, float strength);

    // The rockets still flying, and the tiles waves stood on, for the tests.
    std::size_t FlyingPartCount() const { return _tweenByPart.size(); }
    std::size_t TilesForDestroyCount() const { return _tilesForDestroy.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    // The tiles a wave reached, forgotten when the wave is done.
    struct WaveParts {
        M3GfxAnimation* part = nullptr;
        std::set<const Match3::Tile*> tiles;
    };

    Engine::Transform* _explosionLayer = nullptr;
    Engine::Transform* _partsLayer = nullptr;
    std::map<const Match3::LineWaveProcess*, WaveParts> _linePartsByProcess;
    std::map<M3GfxAnimation*, Engine::TweenPtr> _tweenByPart;
    std::set<const Match3::Tile*> _tilesForDestroy;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
