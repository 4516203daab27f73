#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMechProcess.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class ColorBombMech;
class MechApi;
class Tile;

// One colour bomb blow: takes every visible tile of its colour that no other
// blow has taken, holds them still and unhittable, waits until all of them
// rest in cells and the minimum delay is over, launches the projectiles and
// then strikes the targets one by one with one strong wave.
class ColorBombBlowProcess final : public IBoostTileMechProcess {
public:
    using Pool = Match3Core::M3Pool<ColorBombBlowProcess>;

    static constexpr int POOL_SIZE = 5;
    static constexpr int MIN_DELAY_BEFORE_PROJECTILES_LAUNCH = 150;
    static constexpr int PROJECTILE_FLY_TIME = 500;
    static constexpr int DELAY_BETWEEN_PROJECTILES_LAUNCH = 40;
    static constexpr int DELAY_BEFORE_TARGETS_HIT = 150;
    static constexpr int DELAY_BETWEEN_TARGETS_HIT = 40;

    // A process from the round's pool; it goes back there in Release.
    static ColorBombBlowProcess& GetInstance(MechApi& api);
    // Makes sure the round's pool exists.
    static void Init(MechApi& api);

    // Takes the targets (shuffled with the round's randomizer) and the wave.
    void Load(ColorBombMech& mech, BoardCell& fromCell, int targetColorId);
    // Locks the targets and starts waiting for their fixes and the minimum delay.
    void Start();
    // Some tile came to rest: launches once every target rests.
    void CheckAllTargetTilesFixed();
    // A target is about to be killed by some other rule: it is no longer
    // struck, and its id no longer names it.
    void ForgetTarget(Tile& tile);

    void Release() override;
    BoardCell* StartCell() override { return _startCell; }
    IParquetCarryProcess* ParentParquetCarryProcess() override { return nullptr; }

    bool IsWaitingForAllTargetTilesFixed() const { return _isWaitingForAllTargetTilesFixed; }
    int TargetColorId() const { return _targetColorId; }
    // In strike order.
    const std::vector<Tile*>& TargetTiles() const { return _targetTiles; }
    const std::vector<int>& TargetTileIds() const { return _targetTileIds; }

private:
    void OnMinDelayBeforeProjectilesLaunchDone();
    void TryLaunchProjectiles();
    void LaunchProjectiles();
    void DropTarget(std::size_t index);
    void StartTargetsHit();
    void HitTarget(int tileId);
    void Finish();

    ColorBombMech* _mech = nullptr;
    MechApi* _api = nullptr;
    Pool* _pool = nullptr;
    BoardCell* _startCell = nullptr;
    int _targetColorId = 0;
    std::vector<Tile*> _targetTiles;
    std::vector<int> _targetTileIds;
    // The targets' cells, locked at launch (empty before), in target order.
    std::vector<BoardCell*> _lockedCells;
    HitWaveHandle _hitWave;
    bool _isWaitingForAllTargetTilesFixed = false;
    bool _minDelayBeforeProjectilesLaunchDone = false;
};

} // namespace Norvellan::Match3
