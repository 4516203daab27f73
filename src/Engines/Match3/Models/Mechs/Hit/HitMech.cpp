/*
 * Entry point for hits on cells, edges and tiles: it checks the active page, builds waves, and
 * leaves the walk through a cell or over an edge to two helpers. The helpers come back to HitTile,
 * which asks whether the tile may be hit and passes the hit to the mech owning it. Real hits run
 * inside WhileUnstable, and EndInstability announces when the count is back at zero. Init must
 * supply the pools before any wave is made, Load creates the helpers that the hit methods
 * dereference, and Start collects the mechs that can protect tiles.
 */
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Hit/CellHitHelper.h"
#include "Engines/Match3/Models/Mechs/Hit/DirectionHitHelper.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMechState.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/MarkedMechs.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

namespace {

using HitKeptLists = Match3Core::RoundKeptBuffers<HitMech, std::vector<ITileHitAffectMech*>,
                                               std::vector<std::pair<const Match3Core::BaseMech*, ITileOwnMech*>>>;

// Development builds ask the unmarked mechs too and fault where one refuses.
constexpr bool CROSS_CHECK_TILE_HIT_MARKS = Match3Core::CROSS_CHECKS;

} // namespace

HitMech::HitMech() = default;
HitMech::~HitMech() = default;

void HitMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // With a null api the pools are not set here, and the methods that create waves dereference
    // them.
    if (api)
        _pools = &api->RoundShared<HitPools>();
    // Dispose hands the same two lists back, so both calls must name them in the same order.
    HitKeptLists::Take(api, _tileHitAffectMechs, _tileOwners);
}

void HitMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _cellHitHelper = std::make_unique<CellHitHelper>(*this, *api);
    _directionHitHelper = std::make_unique<DirectionHitHelper>(*this, *api);
    _cellHitHelper->Load();
    _directionHitHelper->Load();
    // Entries are keyed by raw mech address, so any left from before could be matched against a
    // different mech. The remembered last pair goes with them; null for null is a correct pair,
    // since casting a null parent gives a null owner.
    _tileOwners.clear();
    _tileOwners.reserve(16);
    _lastTileParent = nullptr;
    _lastTileOwner = nullptr;
}

void HitMech::Start()
{
    BaseApiMech::Start();
    // Filled only at Start, so a tile hit test made earlier cannot rely on the protecting mechs
    // being asked.
    Match3Core::CollectMechsOfType(*api, _tileHitAffectMechs);
}

void HitMech::Dispose()
{
    HitKeptLists::Give(api, _tileHitAffectMechs, _tileOwners);
    // The helpers exist only after Load, so a mech disposed before that has none.
    if (_cellHitHelper)
        _cellHitHelper->Dispose();
    if (_directionHitHelper)
        _directionHitHelper->Dispose();
    _cellHitHelper.reset();
    _directionHitHelper.reset();
}

std::unique_ptr<Match3Core::BaseMechState> HitMech::CreateState()
{
    return std::make_unique<HitMechState>();
}

void HitMech::SaveState(Match3Core::BaseMechState& state)
{
    // The counter is the only value saved here; restoring it lets new source ids continue instead
    // of repeating ones already given out.
    Match3Core::TypedState<HitMechState>(*this, state).nextHitSourceId = _nextHitSourceId;
}

void HitMech::LoadState(const Match3Core::BaseMechState& state)
{
    _nextHitSourceId = Match3Core::TypedState<HitMechState>(*this, state).nextHitSourceId;
}

// Ids start at 1 even if the counter holds zero or less: from 0 the calls return 1, 2, 3. That
// keeps them apart from the 0 that the hypothetical tests pass as source.
int HitMech::GenerateHitSourceId()
{
    const int id = _nextHitSourceId < 1 ? 1 : _nextHitSourceId;
    _nextHitSourceId = id + 1;
    return id;
}

void HitMech::HitCell(BoardCell& targetCell, HitWave& hitWave, TileSet* gotHitTiles)
{
    // Checked before the helper draws a hit, so a cell off the active page costs the wave nothing.
    if (!api->IsCellOnActivePage(targetCell))
        return;
    WhileUnstable([&] { _cellHitHelper->Hit(targetCell, hitWave, gotHitTiles); });
}

void HitMech::HitCellEdge(BoardCell& fromCell, BoardCell& toCell, HitWave& hitWave, float tileDetectorSizeDelta,
                          TileSet* gotHitTiles)
{
    // Only the target cell's page matters; the hit may come from a cell outside it.
    if (!api->IsCellOnActivePage(toCell))
        return;
    WhileUnstable([&] { _directionHitHelper->Hit(fromCell, toCell, hitWave, tileDetectorSizeDelta, gotHitTiles); });
}

// A protected tile, or one whose parent mech is no ITileOwnMech, leaves the hit untouched, so it
// is not stopped and the caller's walk goes on. A null owner is normal here, not an error.
void HitMech::HitTile(Tile& targetTile, Hit& hit)
{
    if (!TestTileHitAllowed(&targetTile))
        return;
    ITileOwnMech* owner = TileOwner(targetTile.ParentMech());
    if (!owner)
        return;
    WhileUnstable([&] { owner->ReactOnOwnTileHit(targetTile, hit); });
}

// Remembers the result of the dynamic_cast for each parent mech asked about, so later lookups only
// compare pointers. A failed cast is stored as null too, and the known flag tells that apart from
// a parent not seen yet.
ITileOwnMech* HitMech::FindTileOwner(Match3Core::BaseMech* parentMech)
{
    ITileOwnMech* found = nullptr;
    bool known = false;
    for (const auto& [parent, owner] : _tileOwners) {
        if (parent == parentMech) {
            found = owner;
            known = true;
            break;
        }
    }
    if (!known) {
        found = dynamic_cast<ITileOwnMech*>(parentMech);
        _tileOwners.emplace_back(parentMech, found);
    }
    // The last pair is updated on both paths, whether the owner came from the list or from a new
    // cast.
    _lastTileParent = parentMech;
    _lastTileOwner = found;
    return found;
}

bool HitMech::TestTileHitAllowed(Tile* targetTile)
{
    if (!targetTile)
        throw Match3Core::M3Exception(*this, "TestTileHitAllowed error2!");
    // Locks come first: a single one refuses the hit without asking any mech.
    if (targetTile->hitLockCount != 0)
        return false;
    // Only the mechs that may protect a tile now are asked.
    return !AnyMarkedMechSays(
        _tileHitAffectMechs, CROSS_CHECK_TILE_HIT_MARKS,
        [](const ITileHitAffectMech& mech) { return mech.MayRefuseTileHits(); },
        [targetTile](ITileHitAffectMech& mech) { return !mech.TestAllowsTileHit(*targetTile); },
        [&] {
            throw Match3Core::M3Exception(*this, "a mech that said it protects no tile refused a hit on tile "
                                                     + std::to_string(targetTile->Id()));
        });
}

// Locks are counted, not switched: after two adds, one remove leaves the count at 1 and the tile
// still cannot be hit.
void HitMech::AddTileHitLock(Tile& tile)
{
    ++tile.hitLockCount;
}

void HitMech::RemoveTileHitLock(Tile& tile)
{
    --tile.hitLockCount;
    // A negative count means a remove without its add.
    if (tile.hitLockCount < 0)
        throw Match3Core::M3Exception(*this, "wrong hitLockCount!");
}

void HitMech::HitOneCellOnly(BoardCell& targetCell, HitStrength strength, int colorId, int sourceId)
{
    // The outer WhileUnstable covers creating the wave as well as the hit, and the handle leaves
    // scope before the instability ends. No tile set is needed for a single cell.
    WhileUnstable([&] {
        HitWaveHandle wave = HitWave::GetInstance(*_pools, strength, colorId, sourceId, false, false);
        HitCell(targetCell, *wave, nullptr);
    });
}

void HitMech::HitOneCellEdgeOnly(BoardCell& fromCell, BoardCell& toCell, HitStrength strength, int colorId,
                                 int sourceId)
{
    WhileUnstable([&] {
        HitWaveHandle wave = HitWave::GetInstance(*_pools, strength, colorId, sourceId, false, false);
        HitCellEdge(fromCell, toCell, *wave, 0.0f, nullptr);
    });
}

// One wave serves both steps, so a stop at the edge keeps the hit out of the cell. True means the
// cell step was reached, not that anything there reacted; with edgeOnly the result is always
// false.
bool HitMech::MakeShortNearbyWeakHit(BoardCell& fromCell, BoardCell& toCell, int hitColorId, int hitSourceId,
                                     bool edgeOnly)
{
    bool wentIn = false;
    WhileUnstable([&] {
        HitWaveHandle wave = HitWave::GetInstance(*_pools, HitStrength::Weak, hitColorId, hitSourceId, false, false);
        HitCellEdge(fromCell, toCell, *wave, 0.0f, nullptr);
        if (edgeOnly || wave->IsStopped())
            return;
        HitCell(toCell, *wave, nullptr);
        wentIn = true;
    });
    return wentIn;
}

bool HitMech::TestSomeEffectWillOccurOnCellStrongHit(BoardCell& targetCell)
{
    // The last argument is true for the waves that only ask and false for those that really hit.
    // Nothing should change here, so the walk is not wrapped in WhileUnstable.
    HitWaveHandle wave = HitWave::GetInstance(*_pools, HitStrength::Strong, 0, 0, false, true);
    return _cellHitHelper->TestSomeEffectWillOccurOnCellStrongHit(targetCell, *wave);
}

void HitMech::MarkJetHitCellsForOwnTileHitReactionInCell(IJetHitCellMarker& marker, BoardCell& tileCell, int hitCount,
                                                         int colorId, int sourceId)
{
    // Off the active page nothing is marked, as a real hit would not land there either.
    if (!api->IsCellOnActivePage(tileCell))
        return;
    HitWaveHandle wave = HitWave::GetInstance(*_pools, HitStrength::Strong, colorId, sourceId, false, true);
    _cellHitHelper->MarkJetHitCellsForOwnTileHitReaction(marker, tileCell, *wave, hitCount);
}

void HitMech::MarkJetHitCellsForCellHitReaction(IJetHitCellMarker& marker, BoardCell& reactCell,
                                                ICellHitReactMech& reactMech, int hitCount, int colorId, int sourceId)
{
    if (!api->IsCellOnActivePage(reactCell))
        return;
    HitWaveHandle wave = HitWave::GetInstance(*_pools, HitStrength::Strong, colorId, sourceId, false, true);
    _cellHitHelper->MarkJetHitCellsForCellHitReaction(marker, reactCell, reactMech, *wave, hitCount);
}

bool HitMech::TestMechIsHidden(BoardCell& targetCell, const Match3Core::BaseMech& targetMech)
{
    // Colour and source are both 0, so the answer does not depend on a particular hit's colour or
    // origin.
    HitWaveHandle wave = HitWave::GetInstance(*_pools, HitStrength::Strong, 0, 0, false, true);
    return _cellHitHelper->TestMechIsHidden(targetCell, targetMech, *wave);
}

// Reads the count without changing it. A value above zero means an enclosing change is still
// running, so the event waits for the end that finds zero.
void HitMech::EndInstability()
{
    if (_instabilityCount < 0)
        throw Match3Core::M3Exception(*this, "instabilityCount error!");
    if (_instabilityCount == 0)
        _hasBecomeStable.Raise();
}

} // namespace Norvellan::Match3
