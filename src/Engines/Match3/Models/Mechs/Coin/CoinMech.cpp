/*
 * Runs the coins of a round from creation to harvest. Placed and generated coins alike come from
 * CreateTile, which lists them in _tiles; a real hit goes through ReactOnOwnTileHit to DamageTile,
 * and OnBeforeTileKill takes a killed coin off the list. Load finds the other mechs and places the
 * coins, and TryPostLoad, which relies on it, then binds the goal. The page balance helper is told
 * of pages and tile moves and decides whether generators may give more coins.
 */
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMechState.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Coin/ICoinMechListener.h"
#include "Engines/Match3/Models/Mechs/Coin/Levels/CoinLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <limits>

namespace Norvellan::Match3 {

// The source has no rule of its own: the page balance alone answers, and checkCreationAllowed
// changes nothing.
bool CoinTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

// Each call makes a new coin that is in the mech's list at once, before it has a cell.
Tile& CoinTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource();
}

CoinMech::CoinMech()
    : _tileGenerationSource(std::make_unique<CoinTileGenerationSource>(*this)),
      _activePageTileCountBalanceHelper(std::make_unique<ActivePageTileCountBalanceHelper>(*this))
{
}

// Defined here because the header only declares CoinTileGenerationSource, and unique_ptr needs the
// full type to delete it.
CoinMech::~CoinMech() = default;

void CoinMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    // Each of these three may be null, so later uses test for it.
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _turnMech = api->FindMech<TurnMech>();
    // A limit below 1 means no limit: 0 becomes the largest int, while 3 stays 3.
    const auto& levelMech = level.GetMech<CoinLevelMech>(Id());
    _activePageTileCountBalanceHelper->Load(
        *api, levelMech.MaxCoinsOnBoard < 1 ? std::numeric_limits<int>::max() : levelMech.MaxCoinsOnBoard);
    for (const Match3Core::GridCell& pos : levelMech.CoinPoses)
        api->LoadTileInCell(CreateTile(), pos);
    HarvestedCoinCount = 0;
}

// Binds the coin goal, without which the round can't be played, and returns a loading code when
// the goals don't fit.
int CoinMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    if (!_mainGoal)
        return LevelLoadingResultCode::COIN_GOAL_NOT_FOUND;
    // Counts all round goals, so a second goal of any kind is refused: with two, size 2 > 1.
    if (_goalMech->RoundGoals().size() > 1)
        return LevelLoadingResultCode::COIN_GOAL_CONFLICTS_WITH_OTHERS;
    // Hands over the coins Load has placed, so this has to follow Load.
    _activePageTileCountBalanceHelper->PostLoad(_tiles);
    return BaseApiMech::TryPostLoad(level);
}

void CoinMech::Dispose()
{
    // A new helper drops the old limit and count, so nothing of them carries over to the next
    // Load. The generation source holds just this mech and is kept.
    _activePageTileCountBalanceHelper = std::make_unique<ActivePageTileCountBalanceHelper>(*this);
    _tiles.clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _turnMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> CoinMech::CreateState()
{
    return std::make_unique<CoinMechState>();
}

// The coin list and the page balance are saved together, and LoadState restores both from the same
// snapshot, so that they keep matching.
void CoinMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<CoinMechState>(*this, state);
    Match3Core::StateTool::SaveTileCollection(_tiles, typed.tiles);
    _activePageTileCountBalanceHelper->SaveState(typed.activePageTileCountBalanceHelper);
}

void CoinMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<CoinMechState>(*this, state);
    Match3Core::StateTool::LoadTileCollection<CoinTile>(_tiles, typed.tiles);
    _activePageTileCountBalanceHelper->LoadState(typed.activePageTileCountBalanceHelper);
}

// Takes the coin from a pool shared by the round and lists it right away; code that walks _tiles
// can therefore meet a coin that has no cell yet.
CoinTile& CoinMech::CreateTile()
{
    auto& pool = api->RoundShared<CoinTilePool>(TILE_POOL_SIZE);
    CoinTile& tile = api->CreateTile<CoinTile>(this, pool, false, false, 0);
    _tiles.push_back(&tile);
    return tile;
}

// One source serves every sub id, as coins have no variants.
TileGenerationSource* CoinMech::GetOwnTileGenerationSource(int /*ownTileVariantSubId*/)
{
    return _tileGenerationSource.get();
}

void CoinMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    // A coin without a fixed cell, or a round without the hit mech, marks nothing.
    if (ownTile.fixedCell && _hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, 1, 0, 0);
}

void CoinMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* coin = dynamic_cast<CoinTile*>(&targetOwnTile);
    // A hypothetical hit only asks what would happen, so it must not harvest. The hit's strength
    // isn't tested: weak and strong ones count alike.
    if (coin && !hit.IsHypo())
        DamageTile(*coin);
}

// Harvests the coin in one hit, as it has no levels. Listeners are told and the cell is locked
// before KillTile, while the coin still has its cell and its place in _tiles; the goal step comes
// last.
void CoinMech::DamageTile(CoinTile& coin)
{
    ++HarvestedCoinCount;
    listeners.Notify(&ICoinMechListener::OnCoinHarvested, coin);
    // A coin with no fixed cell is harvested too, just without a lock.
    if (BoardCell* cell = coin.fixedCell)
        api->AddTemporaryCellLock(*cell, KILL_CELL_LOCK_TIME);
    api->KillTile(coin, false);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

void CoinMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    // Tiles of other mechs are passed over. A coin killed other than by harvest is also dropped
    // from the list here, but adds nothing to the count or the goal.
    if (tileToKill.ParentMech() == this)
        OwnTiles::Forget(_tiles, tileToKill);
}

void CoinMech::ReactOnProgressionPageChanged()
{
    _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_tiles);
}

void CoinMech::OnTileEnteredActivePage(Tile& enteredTile)
{
    _activePageTileCountBalanceHelper->OnTileEnteredActivePage(enteredTile);
}

void CoinMech::OnTileLeftActivePage(Tile& leftTile)
{
    _activePageTileCountBalanceHelper->OnTileLeftActivePage(leftTile);
}

void CoinMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    // Marks just the coins already there, with no search for ones still to come; marking for the
    // goal asks for both.
    MarkJetHitCellsForCoinHarvesting(marker, false);
}

bool CoinMech::WillDamageHindranceOnStrongCellHit(BoardCell& cell)
{
    // An empty cell gives false.
    return cell.fixedTile && cell.fixedTile->ParentMech() == this;
}

bool CoinMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea)
{
    // Two things hold the page back: first a coin that the switch would leave behind, then the
    // tile generators, which are asked only when no such coin exists.
    if (OwnTiles::AnyLeftBehindByPageSwitch(_tiles, currentPageArea, nextPageArea))
        return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

void CoinMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    MarkJetHitCellsForCoinHarvesting(marker, true);
}

void CoinMech::MarkJetHitCellsForCoinHarvesting(IJetHitCellMarker& marker, bool withSearch)
{
    for (CoinTile* coin : _tiles)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *coin, 1);
    // Lets the jet aim at where coins may come from as well, so the goal can offer targets even
    // when _tiles is empty.
    if (withSearch)
        api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
}

void CoinMech::OnTurnSpend()
{
    // Nothing happens while turns remain, or in a round without the turn mech.
    if (!_turnMech || !_turnMech->TurnsCountBalance.IsComplete())
        return;
    // The goal is noted when the round holds still: the last turn's hits count first.
    api->SheduleUntilStabilisedAction([this] {
        // Tested when the action runs, not when it is scheduled, since Dispose sets the goal to
        // null. The action holds this mech by pointer, so the mech must still exist then.
        if (_mainGoal)
            _mainGoal->SetCollectionComplete();
    });
}

} // namespace Norvellan::Match3
