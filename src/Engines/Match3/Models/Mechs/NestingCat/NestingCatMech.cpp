/*
 * Runs an element whose tiles carry one colour for each order. A real hit replaces a cat with one
 * of the next order, which trades places with a random neighbour; a hit on the last order kills it
 * and counts toward the goal. A swap spans two calls: TryDamageNestingCat locks the cells and
 * lifts the tiles, and the scheduled OnBirthProcessDone seats them and releases the cells, so a
 * change to one needs its match in the other. The list _cats joins it all: CreateTile adds,
 * OnBeforeTileKill removes, and saving, page switches and jet marking read it.
 */
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionStableAffectMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/INestingCatMechListener.h"
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/NestingCatLevelMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMechState.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

void NestingCatMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _matchMech = api->FindMech<MatchMech>();
    _nearbyPosActionStableAffectMechs = api->GetMechsOfType<INearbyPosActionStableAffectMech>();
    _nearbyPosActionTemporaryAffectMechs = api->GetMechsOfType<INearbyPosActionTemporaryAffectMech>();

    const auto* generatorLevelMech = level.GetMech<GeneratorLevelMech>(true);
    // Gives the reference below something to bind to when the level has no generator data; it has
    // to live as long as the loop that reads it.
    const std::vector<int> noColors;
    const std::vector<int>& generatableColorIds = generatorLevelMech ? generatorLevelMech->GeneratableColorIds() : noColors;
    for (const NestingCatLevelMech::NestingCat& levelCat : level.GetMech<NestingCatLevelMech>(Id()).Cats) {
        // The call to front() further down is undefined on an empty list, so this test must come
        // before it.
        if (levelCat.ColorIds.empty())
            throw Match3Core::M3Exception(*this, "nesting cat " + levelCat.Pos.ToString() + " has no colours!", {}, 2);
        // Each cat gets its own list, which later births pass on. Missing colours are therefore
        // drawn once, here, and not at each birth: level colours {none, 3} with a draw of 2 give
        // {2, 3}.
        auto colorIds = std::make_shared<std::vector<int>>();
        for (const std::optional<int>& colorId : levelCat.ColorIds) {
            if (colorId) {
                colorIds->push_back(*colorId);
                continue;
            }
            // The draw would fail mid-load on an empty list; say why instead.
            if (generatableColorIds.empty())
                throw Match3Core::M3Exception(*this,
                                              "nesting cat " + levelCat.Pos.ToString()
                                                  + " needs a colour drawn from the level's generatable colours, and it has none!",
                                              {}, 2);
            colorIds->push_back(api->Random().ChooseFromList(generatableColorIds));
        }
        const std::optional<int>& first = levelCat.ColorIds.front();
        NestingCatTile& cat = CreateTile(0, std::move(colorIds), first.has_value(), first.value_or(0));
        api->LoadTileInCell(cat, levelCat.Pos);
    }
}

int NestingCatMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // Sub id 0 is also the one DestroyFinalCat counts toward. Without a goal this stays null, and
    // GetAccurateRoundGoalProgress then answers with no value.
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    return 0;
}

void NestingCatMech::Dispose()
{
    // The list holds plain pointers, so clearing it only forgets the tiles and destroys none.
    _cats.clear();
    _tempCellList.clear();
    _nearbyPosActionStableAffectMechs.clear();
    _nearbyPosActionTemporaryAffectMechs.clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _matchMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> NestingCatMech::CreateState()
{
    return std::make_unique<NestingCatMechState>();
}

void NestingCatMech::SaveState(Match3Core::BaseMechState& state)
{
    Match3Core::StateTool::SaveTileCollection(_cats, Match3Core::TypedState<NestingCatMechState>(*this, state).cats);
}

void NestingCatMech::LoadState(const Match3Core::BaseMechState& state)
{
    Match3Core::StateTool::LoadTileCollection<NestingCatTile>(_cats,
                                                              Match3Core::TypedState<NestingCatMechState>(*this, state).cats);
}

// Both loaded and newly born cats come through here, which is what keeps _cats complete.
NestingCatTile& NestingCatMech::CreateTile(int order, NestingCatTile::ColorList colorIds, bool hasColor, int colorId)
{
    auto& pool = api->RoundShared<NestingCatTilePool>(TILE_POOL_SIZE);
    NestingCatTile& cat = api->CreateTile<NestingCatTile>(this, pool, true, hasColor, colorId);
    cat.Load(order, std::move(colorIds));
    _cats.push_back(&cat);
    return cat;
}

// Cats come only from level data and births, so this call and the sub id one below throw instead
// of giving an answer.
TileGenerationSource* NestingCatMech::GetOwnTileGenerationSource(int /*ownTileVariantSubId*/)
{
    throw Match3Core::M3Exception(*this, "nesting cats are never generated: a tile variant names them!", {}, 2);
}

int NestingCatMech::GetOwnTileSubId(const Tile& /*ownTile*/)
{
    throw Match3Core::M3Exception(*this, "nesting cats have no generation sub ids!");
}

void NestingCatMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    // A cat in the middle of a swap has no fixed cell and is left unmarked.
    if (ownTile.fixedCell && _hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, 1, 0, 0);
}

void NestingCatMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    // A hypothetical hit must change nothing, and the ownership test has to come before the cast
    // below.
    if (hit.IsHypo() || !IsOwnCat(&targetOwnTile))
        return;
    TryDamageNestingCat(static_cast<NestingCatTile&>(targetOwnTile));
}

void NestingCatMech::TryDamageNestingCat(NestingCatTile& cat)
{
    // This comes first for two reasons: a last-order cat dies even without a cell, and past this
    // point Order + 1 is still an index into the colour list.
    if (cat.HasLastOrder()) {
        DestroyFinalCat(cat);
        return;
    }
    BoardCell* catCell = cat.fixedCell;
    // A cat that is already lifted or locked against moving ignores the hit and keeps its order,
    // so one swap cannot start inside another.
    if (!catCell || cat.movingLockCount != 0)
        return;
    // Chosen while the old cat still sits in its cell, because the neighbour test reads that
    // cell's tile.
    BoardCell* adjCell = SelectAdjCellForSwap(*catCell);
    // With colours {2, 3}, a hit on order 0 makes a cat of order 1 and colour 3; the next hit
    // takes the branch above.
    const int order = cat.Order + 1;
    NestingCatTile& newCat = CreateTile(order, cat.ColorIds, true, (*cat.ColorIds)[static_cast<std::size_t>(order)]);
    // The state of the swap is kept on the new tile, so the callback needs just that one pointer.
    newCat.swapStartStamp = api->LevelRoundPassedTime();
    newCat.swapFromCell = catCell;
    // With no fitting neighbour the cat swaps with itself: both fields name one cell, which is
    // then locked and counted twice here and released twice at the end. With an empty neighbour,
    // swapTile is null and the cat simply moves over.
    newCat.swapToCell = adjCell ? adjCell : catCell;
    newCat.swapTile = adjCell ? adjCell->fixedTile : nullptr;
    api->ExchangeOnBoardTile(cat, newCat);
    listeners.Notify(&INestingCatMechListener::OnNestingCatBirth, cat, newCat);
    api->KillTile(cat, true);

    Tile* swapTile = newCat.swapTile.Get();
    if (_hitMech) {
        _hitMech->AddTileHitLock(newCat);
        if (swapTile)
            _hitMech->AddTileHitLock(*swapTile);
    }
    api->AddCellLock(*newCat.swapFromCell);
    // These counts make AllowsTileSpawnOrReplaceAtCell refuse both cells while their tiles are
    // lifted and the cells look empty.
    ++newCat.swapFromCell->nestingCatProcessCount;
    api->AddCellLock(*newCat.swapToCell);
    ++newCat.swapToCell->nestingCatProcessCount;
    api->UnfixTileFromCell(newCat, false);
    if (swapTile)
        api->UnfixTileFromCell(*swapTile, false);
    NestingCatTile* born = &newCat;
    api->ScheduleAction(SWAP_DURATION, [this, born] { OnBirthProcessDone(*born); });
}

void NestingCatMech::OnBirthProcessDone(NestingCatTile& bornCat)
{
    listeners.Notify(&INestingCatMechListener::OnNestingCatBirthFinished, bornCat);
    // Cells and tile are read out before the fields are cleared, as the rest of the method still
    // needs them.
    BoardCell& fromCell = *bornCat.swapFromCell;
    BoardCell& toCell = *bornCat.swapToCell;
    Tile* swapTile = bornCat.swapTile.Get();
    bornCat.swapStartStamp = 0;
    bornCat.swapFromCell = nullptr;
    bornCat.swapToCell = nullptr;
    bornCat.swapTile.Reset();
    // Both tiles are hit-locked and in no cell for the swap; a tile that was
    // removed all the same (a colour bomb swapped before the birth blows)
    // is neither put back nor unlocked: its locks went with it.
    if (bornCat.isOnBoard)
        api->FixTileInCell(bornCat, toCell, false);
    // The tiles land crosswise, the cat in toCell and its partner in fromCell. The last test
    // leaves alone a partner that already has a cell.
    if (swapTile && swapTile->isOnBoard && !swapTile->fixedCell)
        api->FixTileInCell(*swapTile, fromCell, false);
    api->OnFixTilesInCellAffected(fromCell);
    api->OnFixTilesInCellAffected(toCell);
    // Released only after the tiles are seated, once for each lock taken, also when both names
    // mean the same cell.
    api->RemoveCellLock(fromCell);
    --fromCell.nestingCatProcessCount;
    api->RemoveCellLock(toCell);
    --toCell.nestingCatProcessCount;
    if (_hitMech) {
        _hitMech->RemoveTileHitLock(bornCat);
        if (swapTile)
            _hitMech->RemoveTileHitLock(*swapTile);
    }
    // Matches are looked for last, with the tiles in place and this swap's cell locks gone. A cat
    // that stayed put has its cell checked once.
    if (_matchMech) {
        _matchMech->RecheckMatchAtCell(fromCell);
        if (&toCell != &fromCell)
            _matchMech->RecheckMatchAtCell(toCell);
    }
}

BoardCell* NestingCatMech::SelectAdjCellForSwap(BoardCell& catCell)
{
    for (BoardCell* adjCell : {catCell.LeftCell, catCell.RightCell, catCell.UpCell, catCell.DownCell})
        if (TestAdjCellIsGoodForSwap(adjCell, catCell))
            _tempCellList.push_back(adjCell);
    BoardCell* chosen = _tempCellList.empty() ? nullptr : api->Random().ChooseFromList(_tempCellList);
    // The list is a member reused between calls, so it must be empty again before the next search.
    _tempCellList.clear();
    return chosen;
}

// Both moves of the trade must be possible: the cat into the neighbour cell and the neighbour's
// tile, if there is one, back into the cat's. A null neighbour is refused first, as the later
// tests read the cell.
bool NestingCatMech::TestAdjCellIsGoodForSwap(BoardCell* adjCell, BoardCell& catCell)
{
    if (!adjCell || !adjCell->IsEnabled() || adjCell->tileFixLockCount >= 1 || adjCell->tileMovingLockCount >= 1
        || !api->IsPosOnCurrentActivePage(adjCell->Pos()) || api->TestCellTileSlotOccupied(*adjCell)
        || TestNearbyPosActionWithCellsBlockedStably(catCell, *adjCell))
        return false;
    if (catCell.fixedTile && TestNearbyPosActionWithCellsBlockedTemporary(*catCell.fixedTile, catCell, *adjCell))
        return false;
    if (Tile* adjTile = adjCell->fixedTile)
        return adjTile->movingLockCount < 1 && !TestNearbyPosActionWithCellsBlockedTemporary(*adjTile, *adjCell, catCell);
    // An empty cell that passed the tests above is a valid target, since nothing has to move back.
    return true;
}

bool NestingCatMech::TestNearbyPosActionWithCellsBlockedStably(BoardCell& cell1, BoardCell& cell2) const
{
    // With no such mechs in the round the list is empty and any_of gives false, so nothing is
    // blocked.
    return std::any_of(_nearbyPosActionStableAffectMechs.begin(), _nearbyPosActionStableAffectMechs.end(),
                       [&](INearbyPosActionStableAffectMech* mech) {
                           return mech->BlocksNearbyPosActionWithCellsStably(cell1, cell2);
                       });
}

bool NestingCatMech::TestNearbyPosActionWithCellsBlockedTemporary(Tile& tileToMove, BoardCell& fromCell,
                                                                  BoardCell& toCell) const
{
    return std::any_of(_nearbyPosActionTemporaryAffectMechs.begin(), _nearbyPosActionTemporaryAffectMechs.end(),
                       [&](INearbyPosActionTemporaryAffectMech* mech) {
                           return mech->BlocksNearbyPosActionTemporary(tileToMove, fromCell, toCell);
                       });
}

void NestingCatMech::DestroyFinalCat(NestingCatTile& cat)
{
    // The lock is taken before the kill, while the cat still names its cell.
    if (BoardCell* cell = cat.fixedCell)
        api->AddTemporaryCellLock(*cell, KILL_CELL_LOCK_TIME);
    api->KillTile(cat, false);
    // Only the last order counts: a cat with three colours takes three hits that land and adds 1
    // to the goal.
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

void NestingCatMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    // Runs for the silent kill at a birth as well as for the final one, so a replaced cat leaves
    // the list too.
    if (IsOwnCat(&tileToKill))
        OwnTiles::Forget(_cats, tileToKill);
}

bool NestingCatMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                                const Match3Core::GridRect& currentPageArea,
                                                                const Match3Core::GridRect& nextPageArea)
{
    // A cat that would be left behind blocks the switch whatever the goals say; only then are the
    // tile generators asked.
    if (OwnTiles::AnyLeftBehindByPageSwitch(_cats, currentPageArea, nextPageArea))
        return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> NestingCatMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (_mainGoal)
        return _mainGoal->Progress;
    return std::nullopt;
}

void NestingCatMech::MarkJetHitCellsForCatHarvesting(IJetHitCellMarker& marker, bool withSearch)
{
    for (NestingCatTile* cat : _cats)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *cat, 1);
    // Goal marking also searches for cats that are not among the visible ones, while hindrance
    // removal marks existing cats only.
    if (withSearch)
        api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
}

void NestingCatMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    MarkJetHitCellsForCatHarvesting(marker, true);
}

void NestingCatMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    MarkJetHitCellsForCatHarvesting(marker, false);
}

bool NestingCatMech::WillDamageHindranceOnStrongCellHit(BoardCell& targetCell)
{
    return IsOwnCat(targetCell.fixedTile);
}

BoardCell* NestingCatMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // Cats of earlier orders are filtered out, because a hit on them gives a birth and no goal
    // progress.
    return OwnTiles::FirstStrongHitTargetCell(_cats, _hitMech, *this,
                                              [](const NestingCatTile& cat) { return cat.HasLastOrder(); });
}

bool NestingCatMech::AllowsTileSpawnOrReplaceAtCell(BoardCell& cell)
{
    // The count covers cells in a swap, whose cat is in no cell; the second test covers a cat at
    // rest.
    return cell.nestingCatProcessCount == 0 && !IsOwnCat(cell.fixedTile);
}

} // namespace Norvellan::Match3
