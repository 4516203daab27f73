/*
 * Runs the TVs of a level from loading to removal. Load builds them, TryPostLoad checks them and
 * fills their pools, and Start puts the first tile on each screen. A hit then goes through
 * ReactOnCellHit and ReactTv to StartTransfer, and a scheduled action lands the tile in
 * ReplaceTileInDestCell. _levelTvs owns the TVs until Dispose, while _tvs lists those still
 * standing, so pointers to a removed TV stay valid. The marking methods report to jets where TVs
 * can be hit, and the page and goal methods read the same list.
 */
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvMechListener.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

TvMech::TvMech() = default;
TvMech::~TvMech() = default;

void TvMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _affectMechs = api->GetMechsOfType<ITvAffectMech>();
    // A cell or tile is a valid aim only if all the affecting mechs agree. This class implements
    // that interface too and refuses destinations of tiles already in flight, which keeps two
    // tiles from heading for one place.
    _sender.Load(
        *api,
        [this](BoardCell& cell) {
            return std::all_of(_affectMechs.begin(), _affectMechs.end(),
                               [&](ITvAffectMech* mech) { return mech->AllowsTvAimingToCell(cell); });
        },
        [this](Tile& tile) {
            return std::all_of(_affectMechs.begin(), _affectMechs.end(),
                               [&](ITvAffectMech* mech) { return mech->AllowsTvAimingToTile(tile); });
        });
    for (const TvLevelMech::Tv& levelTv : level.GetMech<TvLevelMech>(Id()).Tvs) {
        // The size before insertion becomes idx, so the first TV gets 0 and idx matches the
        // position in _levelTvs. The unique_ptr keeps each address stable while the vector grows,
        // which the cells and _tvs rely on.
        auto& tv = _levelTvs.emplace_back(
            std::make_unique<Tv>(levelTv, *api, static_cast<int>(_levelTvs.size()), api->Random()));
        _tvs.push_back(tv.get());
    }
}

int TvMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // All TVs are checked before tiles are created for the first one, and the count above zero is
    // what lets Start take a tile from each pool.
    for (Tv* tv : _tvs) {
        if (tv->InnerTileVariant.ParentMechId < 1 || tv->InnerTileCount <= 0)
            return LevelLoadingResultCode::INVALID_TV_FOUND;
        if (!tv->Targets.HasAny(*api))
            return LevelLoadingResultCode::INVALID_TV_MARKS_FOUND;
    }
    for (Tv* tv : _tvs) {
        // A kind no mech of the level makes would leave the TV without tiles.
        auto* owner = api->FindMech<ITileOwnMech>(tv->InnerTileVariant.ParentMechId);
        TileGenerationSource* source = owner ? owner->GetOwnTileGenerationSource(tv->InnerTileVariant.SubId) : nullptr;
        if (!source)
            throw Match3Core::M3Exception(*this,
                                          "TV " + std::to_string(tv->idx) + " at " + tv->Rect.TopLeftCell().ToString()
                                              + " holds tiles " + tv->InnerTileVariant.ToString()
                                              + ", which no mech of the level makes!",
                                          {}, LevelLoadingResultCode::INVALID_TV_FOUND);
        std::vector<Tile*> tiles;
        // The whole stock is created up front, so the pool starts with exactly InnerTileCount
        // tiles.
        for (int i = 0; i < tv->InnerTileCount; ++i)
            tiles.push_back(&source->CreateTile());
        tv->FillPool(std::move(tiles));
    }
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    // Tile-by-tile progress is kept only when the goal asks for as many TVs as the level has. Two
    // TVs with 3 and 5 tiles then give a total of 8 steps instead of 2.
    if (_mainGoal && _mainGoal->Progress.TotalCount == static_cast<int>(_tvs.size())) {
        int tileCount = 0;
        for (const Tv* tv : _tvs)
            tileCount += tv->InnerTileCount;
        _accurateMainGoalProgress.emplace(tileCount, 0, false);
    }
    return BaseApiMech::TryPostLoad(level);
}

void TvMech::Start()
{
    BaseApiMech::Start();
    // InnerTileCount still includes the tile on the screen: a TV of 3 now has 2 in the pool and 1
    // shown.
    for (Tv* tv : _tvs)
        tv->NextInnerTile = &tv->TakeFromPool();
}

void TvMech::Dispose()
{
    // Flights go first, because each one points at its origin TV, which is destroyed below.
    _transfers.Dispose(api);
    _tvs.clear();
    _levelTvs.clear();
    _affectMechs.clear();
    _accurateMainGoalProgress.reset();
    _sender.Dispose();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> TvMech::CreateState()
{
    auto state = std::make_unique<TvMechState>();
    // One slot per TV of the level, removed ones too: a slot is keyed by idx.
    state->tvStatesByIdx.resize(_levelTvs.size());
    return state;
}

void TvMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<TvMechState>(*this, state);
    typed.tvs = _tvs;
    typed.tvStatesByIdx.resize(_levelTvs.size());
    // Slots of removed TVs are left as they are. LoadState reads only the slots of the TVs in the
    // saved list, so their content doesn't matter.
    for (const Tv* tv : _tvs)
        tv->SaveState(typed.tvStatesByIdx[static_cast<std::size_t>(tv->idx)]);
    typed.hasAccurateMainGoalProgress = _accurateMainGoalProgress.has_value();
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void TvMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<TvMechState>(*this, state);
    _tvs = typed.tvs;
    for (Tv* tv : _tvs)
        tv->LoadState(typed.tvStatesByIdx.at(static_cast<std::size_t>(tv->idx)));
    if (typed.hasAccurateMainGoalProgress && _accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

// ---- sending ----

void TvMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    Tv* tv = targetCell.tv;
    if (!tv)
        return;
    // The hit is stopped before the hypo test, so a hypo hit ends at the TV just as a real one
    // does but sends nothing.
    hit.Stop();
    if (!hit.IsHypo())
        ReactTv(*tv, hit.SourceId());
}

bool TvMech::ReactTv(Tv& tv, int hitSourceId)
{
    // The source is remembered before a target is sought, so a hit that finds no target still uses
    // up its source until the next stabilization.
    if (!tv.TryRemember(hitSourceId) || !tv.NextInnerTile)
        return false;
    const std::optional<Tv::TargetVariant> target = FindTarget(tv);
    if (!target)
        return false;
    // The count drops before the next tile is chosen. A TV of 2 goes to 1 and takes the last pool
    // tile; the next reaction goes to 0, sets null and never touches the empty pool.
    --tv.InnerTileCount;
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(1);
    Tile& sent = *tv.NextInnerTile;
    tv.NextInnerTile = tv.InnerTileCount > 0 ? &tv.TakeFromPool() : nullptr;
    StartTransfer(tv, *target, sent, tv.NextInnerTile);
    // Removal erases the TV from _tvs, so ReactTv must not be called from inside a loop over that
    // list.
    if (tv.InnerTileCount == 0)
        RemoveTv(tv);
    return true;
}

std::optional<Tv::TargetVariant> TvMech::FindTarget(const Tv& tv)
{
    const bool sendsSimpleTiles = tv.InnerTileVariant.ParentMechId == MechId::SIMPLE_TILE;
    // Only simple tiles pass their sub id to the search; other kinds pass 0.
    return _sender.FindTarget(tv.Targets, sendsSimpleTiles ? tv.InnerTileVariant.SubId : 0);
}

bool TvMech::HasDestTileVariantsForTileTransferring(const Tv& tv)
{
    return _sender.HasTarget(tv.Targets);
}

void TvMech::StartTransfer(Tv& tv, const Tv::TargetVariant& target, Tile& tile, Tile* nextInnerTile)
{
    TvTileTransferringProcess& process = _transfers.Take(*api);
    process.api = api;
    process.Load(tv, nextInnerTile);
    _sender.StartTransfer(process, target, tile);
    // The duration is computed from OriginTv and DestCell, so this has to follow both Load and the
    // sender's StartTransfer.
    process.Duration = process.CalculateDuration();
    // The action holds the process by address, so the process may go back to the pool only once
    // this has run.
    api->ScheduleAction(process.Duration, [this, started = &process] { ReplaceTileInDestCell(*started); });
    listeners.Notify(&ITvMechListener::OnTvTileTransferringProcessStart, process);
}

void TvMech::ReplaceTileInDestCell(TvTileTransferringProcess& process)
{
    listeners.Notify(&ITvMechListener::OnTvTileTransferringProcessDone, process);
    // The cell is fetched now because releasing the process clears its fields.
    BoardCell& cell = *process.DestCell;
    _sender.Land(process);
    _transfers.Release(*api, process);
    // AllowsFixTilesInCell refuses the destination of an active transfer, so the cell is announced
    // only after the release.
    api->OnFixTilesInCellAffected(cell);
}

void TvMech::RemoveTv(Tv& tv)
{
    // The cells are locked while the TV still stands, so the lock is in place before their slots
    // are reported free.
    for (BoardCell* cell : tv.OccupiedCells)
        api->AddTemporaryCellLock(*cell, REMOVAL_CELL_LOCK_TIME);
    _tvs.erase(std::find(_tvs.begin(), _tvs.end(), &tv));
    tv.Unlink();
    listeners.Notify(&ITvMechListener::OnTvRemoved, tv);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    // This comes last: OccupiesCellTileSlot looks at cell.tv, which Unlink has cleared by now.
    api->OnCellTileSlotsUnoccupied(tv.OccupiedCells);
}

void TvMech::UnoccupyCellTileSlot(BoardCell& cell)
{
    Tv* tv = cell.tv;
    if (!tv)
        return;
    // The TV and its count are read once, since sending the last tile clears cell.tv. Source 0 is
    // never remembered, so a TV of 3 can send three times in a row. Without a target the attempts
    // do nothing and the TV stays.
    for (int left = tv->InnerTileCount; left > 0; --left)
        ReactTv(*tv, 0);
}

void TvMech::ReactOnSystemStabilization()
{
    // Until this point a source that hit a TV twice sent at most one tile from it; afterwards the
    // same id works again.
    for (Tv* tv : _tvs)
        tv->ForgetHitSources();
}

// ---- jets ----

void TvMech::MarkTv(IJetHitCellMarker& marker, Tv& tv)
{
    // The ratings date from the TV's construction and sending doesn't lower them.
    for (BoardCell* cell : tv.OccupiedCells)
        JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, *cell, *this, cell->tvHitCount);
}

void TvMech::MarkAllTvs(IJetHitCellMarker& marker, bool withSearch)
{
    for (Tv* tv : _tvs)
        MarkTv(marker, *tv);
    if (withSearch)
        api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

void TvMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                          Hit& /*hypoHit*/)
{
    if (targetCell.tv)
        MarkTv(marker, *targetCell.tv);
}

void TvMech::MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell)
{
    if (cell.tv)
        MarkTv(marker, *cell.tv);
}

void TvMech::MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell)
{
    if (fromCell.tv)
        MarkTv(marker, *fromCell.tv);
    // When both cells belong to one TV it is marked once, so its ratings aren't added twice.
    if (toCell.tv && toCell.tv != fromCell.tv)
        MarkTv(marker, *toCell.tv);
}

void TvMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell)
{
    if (targetCell.tv)
        MarkTv(marker, *targetCell.tv);
}

void TvMech::MarkVisibleGeneration(IJetHitCellMarker& marker, int parentMechId, const int* subId)
{
    const auto sends = [&](const Tv& tv) {
        return tv.InnerTileVariant.ParentMechId == parentMechId && (!subId || tv.InnerTileVariant.SubId == *subId);
    };
    // A matching TV counts as a source only while it shows a tile and has somewhere to send it.
    for (Tv* tv : _tvs)
        if (sends(*tv) && tv->NextInnerTile && HasDestTileVariantsForTileTransferring(*tv))
            MarkTv(marker, *tv);
    // A flight counts even if its TV has already been removed, and several flights add the timeout
    // once per call.
    if (std::any_of(_transfers.Active().begin(), _transfers.Active().end(), [&](const auto& process) { return sends(*process->OriginTv); }))
        marker.AddTimeout(IN_FLIGHT_JET_TIMEOUT);
}

void TvMech::MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                     const std::optional<SubIdRange>& subIds)
{
    if (!subIds) {
        MarkVisibleGeneration(marker, expectedTileParentMechId, nullptr);
        return;
    }
    // Each sub id gets its own pass, and an empty range marks nothing.
    for (int k = 0; k < subIds->count; ++k) {
        const int subId = subIds->At(k);
        MarkVisibleGeneration(marker, expectedTileParentMechId, &subId);
    }
}

// ---- pages and goals ----

bool TvMech::LeftBehind(int parentMechId, const int* subId, const Match3Core::GridRect& currentPageArea,
                        const Match3Core::GridRect& nextPageArea) const
{
    return std::any_of(_tvs.begin(), _tvs.end(), [&](const Tv* tv) {
        const bool sends = parentMechId < 0
                           || (tv->InnerTileVariant.ParentMechId == parentMechId
                               && (!subId || tv->InnerTileVariant.SubId == *subId));
        // A TV touching both pages is not left behind. With pages of rows 0-8 and 9-17 in the same
        // columns, a TV on rows 7-8 blocks the switch and one on rows 8-9 doesn't. A negative mech
        // id matches TVs of any kind.
        return sends && tv->Rect.Intersects(currentPageArea) && !tv->Rect.Intersects(nextPageArea);
    });
}

bool TvMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                        const Match3Core::GridRect& currentPageArea,
                                                        const Match3Core::GridRect& nextPageArea)
{
    return !LeftBehind(-1, nullptr, currentPageArea, nextPageArea);
}

bool TvMech::AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId,
                                                         const Match3Core::GridRect& currentPageArea,
                                                         const Match3Core::GridRect& nextPageArea,
                                                         const std::optional<SubIdRange>& subIds)
{
    if (!subIds)
        return !LeftBehind(tileParentMechId, nullptr, currentPageArea, nextPageArea);
    for (int k = 0; k < subIds->count; ++k) {
        const int subId = subIds->At(k);
        if (LeftBehind(tileParentMechId, &subId, currentPageArea, nextPageArea))
            return false;
    }
    return true;
}

std::optional<Match3Core::M3CountRelation> TvMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // The tile-level count wins where it exists; otherwise progress moves only when a whole TV
    // leaves.
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (_mainGoal)
        return _mainGoal->Progress;
    return std::nullopt;
}

BoardCell* TvMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // A TV with one tile left is removed by its next successful send, which steps the goal. The
    // first cell where the TV isn't hidden is returned, and without a hit mech there is no answer.
    for (const Tv* tv : _tvs)
        if (tv->InnerTileCount == 1)
            for (BoardCell* cell : tv->OccupiedCells)
                if (_hitMech && !_hitMech->TestMechIsHidden(*cell, *this))
                    return cell;
    return nullptr;
}

void TvMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // Each cell of the TV reports the whole remaining stock, not a share: with 5 tiles left, all
    // of them say 5.
    if (cell.tv)
        layers.push_back({Name(), cell.tv->InnerTileCount});
}

} // namespace Norvellan::Match3
