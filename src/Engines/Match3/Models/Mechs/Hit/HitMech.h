#pragma once

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"
#include "Engines/Match3/Models/Mechs/Hit/IHitMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class CellHitHelper;
class DirectionHitHelper;
class Hit;
class HitWave;
class ICellHitReactMech;
class IJetHitCellMarker;
class ITileHitAffectMech;
class ITileOwnMech;
class Tile;
struct HitPools;

// Delivers every hit on the board in a fixed order: a cell's reactors before
// the tile, the tile's owner, the reactors after the tile; or, across an
// edge, the edge reactors and then a tile moving on the edge. Keeps the hit
// source ids, the tile hit locks and an instability count that is non-zero
// exactly while a delivery is under way (nested deliveries raise the events
// only at the outermost level).
class HitMech final : public Match3Core::BaseApiMech<MechApi>, public IStabilizableMech, public IHitMech {
public:
    using TileSet = Match3Core::M3OrderedSet<Tile*>;

    HitMech();
    ~HitMech() override;

    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    // Builds the cell and edge reactor lists.
    void Load(Match3Core::BaseLevel& level) override;
    // Collects the mechs that may protect tiles.
    void Start() override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool IsStable() const override { return _instabilityCount == 0; }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    // One id for all the waves of one effect: 1, 2, 3, ... for the round.
    int GenerateHitSourceId();

    // Nothing happens off the active page. gotHitTiles, when given, holds the
    // tiles the calling effect already reached: they are not hit again, and
    // every other tile reached joins it.
    void HitCell(BoardCell& targetCell, HitWave& hitWave, TileSet* gotHitTiles);
    // Nothing happens when toCell is off the active page or disabled.
    // tileDetectorSizeDelta (cells) widens the window in which a moving tile
    // counts as being on the edge.
    void HitCellEdge(BoardCell& fromCell, BoardCell& toCell, HitWave& hitWave, float tileDetectorSizeDelta,
                     TileSet* gotHitTiles);
    // The tile's owner reacts, when the tile may be hit and its owner owns tiles.
    void HitTile(Tile& targetTile, Hit& hit);
    // A null tile is a fault ("TestTileHitAllowed error2!"); a hit-locked tile
    // is not allowed; else every protecting mech must allow.
    bool TestTileHitAllowed(Tile* targetTile);
    void AddTileHitLock(Tile& tile);
    // Below zero: "wrong hitLockCount!".
    void RemoveTileHitLock(Tile& tile);

    // One stand-alone wave (not a line, not hypothetical) for one cell, or one edge.
    void HitOneCellOnly(BoardCell& targetCell, HitStrength strength, int colorId, int sourceId) override;
    void HitOneCellEdgeOnly(BoardCell& fromCell, BoardCell& toCell, HitStrength strength, int colorId,
                            int sourceId) override;
    // A weak wave over the edge and then, unless edgeOnly or an edge reactor
    // stopped the wave, into toCell (then true).
    bool MakeShortNearbyWeakHit(BoardCell& fromCell, BoardCell& toCell, int hitColorId, int hitSourceId,
                                bool edgeOnly);

    // ---- Hypothetical hits ----
    // Each asks the cell's reactors and tile owner with one hit of a fresh
    // strong hypothetical wave; nothing on the board changes.
    // Would a strong hit (colour 0, source 0) have any effect in the cell?
    bool TestSomeEffectWillOccurOnCellStrongHit(BoardCell& targetCell);
    // Marks what a jet must hit to reach the tile of the cell (which must
    // hold one); nothing off the active page.
    void MarkJetHitCellsForOwnTileHitReactionInCell(IJetHitCellMarker& marker, BoardCell& tileCell, int hitCount,
                                                    int colorId, int sourceId);
    // Marks what a jet must hit to reach reactMech in the cell; nothing off
    // the active page.
    void MarkJetHitCellsForCellHitReaction(IJetHitCellMarker& marker, BoardCell& reactCell,
                                           ICellHitReactMech& reactMech, int hitCount, int colorId, int sourceId);
    // Is targetMech's object in the cell behind a cell element that would
    // absorb a strong hit?
    bool TestMechIsHidden(BoardCell& targetCell, const Match3Core::BaseMech& targetMech);

    // Inline: every hit nests a few spans; only the outermost tells anyone.
    void AddInstability()
    {
        if (++_instabilityCount == 1)
            _hasBecomeUnstable.Raise();
    }
    // Below zero: "instabilityCount error!".
    void RemoveInstability()
    {
        if (--_instabilityCount <= 0)
            EndInstability();
    }

    // The round's wave and hit pools.
    HitPools& Pools() const { return *_pools; }
    const CellHitHelper& GetCellHitHelper() const { return *_cellHitHelper; }
    const DirectionHitHelper& GetDirectionHitHelper() const { return *_directionHitHelper; }

    // Runs body with the instability raised, so a throwing reactor cannot
    // leave the count raised; no per-call exception bookkeeping on the way.
    // Deliveries inside raise no stability events of their own.
    template <class TBody>
    void WhileUnstable(TBody&& body)
    {
        AddInstability();
        try {
            body();
        } catch (...) {
            // While a fault unwinds the count is not worth a second fault.
            --_instabilityCount;
            throw;
        }
        RemoveInstability();
    }

private:
    // The outermost span ended, or one too many did.
    void EndInstability();

    std::unique_ptr<CellHitHelper> _cellHitHelper;
    std::unique_ptr<DirectionHitHelper> _directionHitHelper;
    ITileOwnMech* TileOwner(Match3Core::BaseMech* parentMech)
    {
        // Hits come in runs on tiles of one kind: the last answer, else a look-up.
        return parentMech == _lastTileParent ? _lastTileOwner : FindTileOwner(parentMech);
    }
    ITileOwnMech* FindTileOwner(Match3Core::BaseMech* parentMech);

    std::vector<ITileHitAffectMech*> _tileHitAffectMechs;
    // Each tile parent's own-tile interface (or null), cast once per round.
    std::vector<std::pair<const Match3Core::BaseMech*, ITileOwnMech*>> _tileOwners;
    // The last pair TileOwner gave (a null parent has no owner).
    const Match3Core::BaseMech* _lastTileParent = nullptr;
    ITileOwnMech* _lastTileOwner = nullptr;
    HitPools* _pools = nullptr;
    int _nextHitSourceId = 1;
    int _instabilityCount = 0;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
};

} // namespace Norvellan::Match3
