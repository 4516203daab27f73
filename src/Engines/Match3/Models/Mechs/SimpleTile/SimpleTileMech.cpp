/*
 * Runs the ordinary coloured tiles of a round, from their creation out of a shared pool to their
 * removal and its count toward the goals. Load places the level's own tiles, then TryPostLoad
 * fills the free cells with colourless ones. In play a strong hit goes through ReactOnOwnTileHit,
 * while OnBeforeTileKill takes a killed tile off the _tiles list. Saving, page switching and goal
 * targeting all walk that list, so it has to stay in step with the tiles in use.
 */
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMechListener.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileSpawnAtStartAffectMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/SimpleTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTile.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMechState.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <algorithm>

namespace Norvellan::Match3 {

Tile& SimpleTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_colorId);
}

SimpleTileMech::SimpleTileMech()
{
    ListenForTrackingOnly();
    HearOwnTileKillsOnly(this);
    // One source per colour, in the order of ColorIds. GetOwnTileGenerationSource finds a source
    // by position, so the ids must run 1, 2, 3 and so on for a colour to get its own source.
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        _tileGenerationSources.emplace_back(*this, colorId);
}

SimpleTileMech::~SimpleTileMech() = default;

namespace {

using SimpleTileKeptLists = Match3Core::RoundKeptBuffers<SimpleTileMech, Match3Core::M3SlottedTileList<Tile, &Match3Core::BaseTile::ownerSlot>,
                                               std::vector<int>, std::vector<ISimpleTileSpawnAtStartAffectMech*>>;

} // namespace

void SimpleTileMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // Runs after the base Init because it uses api. Dispose hands the same three lists back
    // through Give, in the same order.
    SimpleTileKeptLists::Take(api, _tiles, _colorIdsForGeneration, _spawnAtStartAffectMechs);
}

void SimpleTileMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    // Room for two tiles per board cell: a board of 81 cells reserves 162.
    _tiles.Reserve(api->BoardCells().size() * 2);

    if (const auto* levelMech = level.GetMech<SimpleTileLevelMech>(true)) {
        for (const SimpleTileLevelMech::Tile& entry : levelMech->Tiles) {
            // For an entry without a colour hasColor is false, and the 0 merely fills the
            // argument.
            Tile& tile = CreateTile(entry.ColorId.has_value(), entry.ColorId.value_or(0));
            api->LoadTileInCell(tile, entry.Pos);
        }
    }
    // These are the colours that generators can still bring; the page switch test does not hold a
    // page back for them.
    if (const auto* generatorLevelMech = level.GetMech<GeneratorLevelMech>(true))
        _colorIdsForGeneration = generatorLevelMech->GeneratableColorIds();
    Match3Core::CollectMechsOfType(*api, _spawnAtStartAffectMechs);
}

// Returns 1 before placing any tile while the gift mech has not generated its flowers, and 0 once
// the fill is done, so a call repeated after a 1 does not fill a cell twice.
int SimpleTileMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // The start fill must know which gifts carry flowers.
    if (const auto* giftMech = api->FindMech<GiftMech>(); giftMech && !giftMech->IsFlowersGenerated())
        return 1;
    Match3Core::M3OrderedSet<BoardCell*> noTileCells;
    if (const auto* levelMech = level.GetMech<SimpleTileLevelMech>(true))
        for (const Match3Core::GridCell& pos : levelMech->NoTilePoses)
            if (BoardCell* cell = api->GetBoardCell(pos))
                noTileCells.Add(cell);

    for (BoardCell* cell : api->EnabledBoardCells()) {
        if (cell->fixedTile != nullptr || noTileCells.Contains(cell) || api->TestCellTileSlotOccupied(*cell))
            continue;
        // One refusal leaves the cell empty. With no such mechs all_of is true, so every cell that
        // got this far is filled.
        const bool allowed = std::all_of(_spawnAtStartAffectMechs.begin(), _spawnAtStartAffectMechs.end(),
                                         [cell](ISimpleTileSpawnAtStartAffectMech* mech) {
                                             return mech->AllowsSimpleTileSpawnAtStart(*cell);
                                         });
        if (!allowed)
            continue;
        // Leaves the colour to the painter, as for a level tile without a colour id.
        Tile& tile = CreateTile(false, 0);
        api->LoadTileInCell(tile, cell->Pos());
    }
    return 0;
}

void SimpleTileMech::Dispose()
{
    SimpleTileKeptLists::Give(api, _tiles, _colorIdsForGeneration, _spawnAtStartAffectMechs);
    _goalMech = nullptr;
    // The pool is shared through the round, so the pointer must not outlive it; CreateTile looks
    // the pool up again when it is null.
    _tilePool = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> SimpleTileMech::CreateState()
{
    return std::make_unique<SimpleTileMechState>();
}

void SimpleTileMech::SaveState(Match3Core::BaseMechState& state)
{
    Match3Core::StateTool::SaveTileCollection(_tiles.Items(),
                                              Match3Core::TypedState<SimpleTileMechState>(*this, state).tiles);
}

void SimpleTileMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& saved = Match3Core::TypedState<SimpleTileMechState>(*this, state);
    // The tiles are loaded into a plain vector first, since _tiles is a slotted list; Assign then
    // makes them its content.
    std::vector<Tile*> tiles;
    Match3Core::StateTool::LoadTileCollection<SimpleTile>(tiles, saved.tiles);
    _tiles.Assign(tiles);
}

Tile& SimpleTileMech::CreateTile(bool hasColor, int colorId)
{
    if (!_tilePool)
        _tilePool = &api->RoundShared<SimpleTilePool>(TILE_POOL_SIZE);
    SimpleTile& tile = api->CreateTile<SimpleTile>(this, *_tilePool, true, hasColor, colorId);
    // The tile is listed before it has a cell, so code that walks _tiles must test isOnBoard or
    // fixedCell before using its place.
    _tiles.Add(tile);
    return tile;
}

// Null when the round has no goal mech; callers must also expect null for a colour without a goal.
Goal* SimpleTileMech::GetMainGoal(int colorId) const
{
    return _goalMech ? _goalMech->FindRoundGoal(*this, colorId) : nullptr;
}

TileGenerationSource* SimpleTileMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    // Sub ids count from 1 and the list from 0: with six sources, 1 gives the first, 6 the last,
    // and 0 or 7 gives null.
    if (ownTileVariantSubId < 1 || ownTileVariantSubId > static_cast<int>(_tileGenerationSources.size()))
        return nullptr;
    return &_tileGenerationSources[static_cast<std::size_t>(ownTileVariantSubId - 1)];
}

int SimpleTileMech::GetOwnTileSubId(const Tile& ownTile)
{
    // The colour doubles as the sub id, the same number that goals of this mech carry in SubId.
    return ownTile.ColorId();
}

void SimpleTileMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    // A hypothetical hit only asks what would happen, so it must change nothing; a weak hit does
    // not remove a simple tile.
    if (hit.IsHypo() || hit.Strength() == HitStrength::Weak)
        return;
    // A tile already taken off the list by an earlier kill is neither killed nor counted a second
    // time.
    if (!_tiles.Contains(targetOwnTile))
        return;
    if (BoardCell* cell = targetOwnTile.fixedCell)
        api->AddTemporaryCellLock(*cell, KILL_CELL_LOCK_TIME);
    // Read before KillTile, after which the tile may be back in the pool and its colour no longer
    // that of the tile hit.
    const int colorId = targetOwnTile.ColorId();
    // Listeners get the tile while it is still alive and listed. The cast holds because _tiles
    // takes in only tiles built as SimpleTile, in CreateTile and LoadState.
    if (!listeners.Empty())
        listeners.Notify(&ISimpleTileMechListener::OnKillTile, static_cast<SimpleTile&>(targetOwnTile));
    api->KillTile(targetOwnTile, false);
    // Goal progress is added here and not in OnBeforeTileKill, so a tile killed by another route
    // leaves the list without counting in this mech.
    if (_goalMech != nullptr)
        _goalMech->TryIncrementGoalCount(*this, 1, colorId);
}

void SimpleTileMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (tileToKill.ParentMech() != this)
        return;
    _tiles.Remove(tileToKill);
}

// A goal can hold the page only while it is incomplete and its colour is not generatable. With
// generators making colours 1 and 2 and an open goal for colour 3, one tile of colour 3 resting in
// an enabled cell of the active page gives false; the same goal for colour 2 never does.
bool SimpleTileMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                                const Match3Core::GridRect& currentPageArea,
                                                                const Match3Core::GridRect& nextPageArea)
{
    const auto isGeneratable = [this](int colorId) {
        return std::find(_colorIdsForGeneration.begin(), _colorIdsForGeneration.end(), colorId)
            != _colorIdsForGeneration.end();
    };
    const MechApi::CellSet& pageCells = api->ActivePageEnabledBoardCells();
    for (const Tile* tile : _tiles.Items()) {
        if (!tile->isOnBoard)
            continue;
        for (const Goal* goal : ownRoundGoals)
            if (goal->SubId == tile->ColorId() && !goal->IsComplete() && !isGeneratable(goal->SubId)
                && tile->fixedCell != nullptr && pageCells.Contains(tile->fixedCell))
                return false;
    }
    // Reached when no needed tile rests on the page. Each goal still open then depends on what the
    // tile generators of the two page areas allow, and one refusal is enough to stay.
    for (const Goal* goal : ownRoundGoals)
        if (!goal->IsComplete() && !isGeneratable(goal->SubId)
            && !api->AllowsProgressionPageSwitchByTileGenerators(MechId::SIMPLE_TILE, currentPageArea, nextPageArea,
                                                                 goal->SubId, 1, 1))
            return false;
    return true;
}

std::optional<Match3Core::M3CountRelation> SimpleTileMech::GetAccurateRoundGoalProgress(int goalSubId)
{
    if (const Goal* goal = GetMainGoal(goalSubId))
        return goal->Progress;
    // An empty result means that there is no goal for this colour, which differs from a goal with
    // no progress yet.
    return std::nullopt;
}

void SimpleTileMech::MarkOwnTileHitReactionInCell(IJetHitCellMarker& marker, BoardCell& cell) const
{
    // The hit mech's walk of the cell's reactions for a hypothetical hit
    // arrives with the jets; until then the tile's own reaction is marked.
    marker.MarkHitCell(cell, 1);
}

void SimpleTileMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    if (BoardCell* cell = ownTile.fixedCell)
        MarkOwnTileHitReactionInCell(marker, *cell);
}

void SimpleTileMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal)
{
    for (Tile* tile : _tiles.Items()) {
        if (tile->ColorId() != goal.SubId || !api->TestTileIsVisible(*tile))
            continue;
        // A visible tile without a cell offers nothing to aim at, so it adds a timeout of 500 to
        // the marker instead, once for each such tile.
        if (BoardCell* cell = tile->fixedCell)
            MarkOwnTileHitReactionInCell(marker, *cell);
        else
            marker.AddTimeout(500);
    }
    // Runs whether or not the loop marked a cell, so tiles that may still be generated are
    // considered besides those on the board.
    api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), MechId::SIMPLE_TILE,
                                                                 goal.SubId, 1, 1, false);
}

BoardCell* SimpleTileMech::TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId)
{
    // Takes the first fit in list order without ranking, so a change to the order of _tiles
    // changes which cell is chosen. Null means that no tile of this colour rests in a visible
    // slot.
    for (Tile* tile : _tiles.Items())
        if (tile->ColorId() == goalSubId && tile->isOnBoard && tile->fixedCell != nullptr
            && api->TestTileSlotIsVisible(*tile->fixedCell))
            return tile->fixedCell;
    return nullptr;
}

} // namespace Norvellan::Match3
