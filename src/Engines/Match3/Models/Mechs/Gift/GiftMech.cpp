/*
 * Keeps the level's gifts and applies every change to them: loading, the flower draw, hits,
 * conveyor moves and saved states. _allGifts owns the objects until Dispose, while _gifts and each
 * cell's gift slot point at those still on the board, so both must change together. Load builds
 * the gifts, and TryPostLoad then hands out flowers, waits for the tiles and hides those under
 * high gifts. In play, hits, robots and route clearing all end in DamageGift, which reveals the
 * tile, lowers or removes the gift and reports goal progress. The MarkJet methods change no gift;
 * they translate levels into the number of hits a jet target needs.
 */
#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Gift/GiftMechState.h"
#include "Engines/Match3/Models/Mechs/Gift/IGiftMechListener.h"
#include "Engines/Match3/Models/Mechs/Gift/Levels/GiftLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>
#include <cstdint>

namespace Norvellan::Match3 {

GiftMech::~GiftMech() = default;

void GiftMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    int idx = 0;
    // A gift's idx equals its place in _allGifts, which is what lets saved states be indexed by
    // it. The objects are held by unique_ptr, so the raw pointers in cells and in _gifts survive
    // the vector's growth.
    for (const GiftLevelMech::Gift& levelGift : level.GetMech<GiftLevelMech>(Id()).Gifts) {
        BoardCell* cell = api->GetBoardCell(levelGift.Pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "gift " + levelGift.Pos.ToString() + " is off the board!", {}, 2);
        _allGifts.push_back(std::make_unique<Gift>(idx++, *cell, levelGift.Pos, levelGift.Level,
                                                   levelGift.FlowerMode == GiftLevelMech::GiftFlowerMode::On));
        Gift& gift = *_allGifts.back();
        cell->gift = &gift;
        _gifts.push_back(&gift);
        // A Random gift starts without a flower and becomes a candidate for the draw in
        // TryGenerateExtraFlowers.
        if (levelGift.FlowerMode == GiftLevelMech::GiftFlowerMode::Random)
            _flowerMarkCells.push_back(cell);
    }
}

int GiftMech::FlowerCount() const
{
    return static_cast<int>(std::count_if(_gifts.begin(), _gifts.end(), [](const Gift* gift) { return gift->hasFlower; }));
}

// May run several times: 1 is returned while another mech is not ready, and 0 once all is done.
// The flowers come before the waiting because AllowsSimpleTileSpawnAtStart refuses flowered gifts,
// so the start fill has to know them.
int GiftMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // The flag keeps a repeated call from drawing a second set of flowers.
    if (!_isFlowersGenerated) {
        if (const int result = TryGenerateExtraFlowers(); result != 0)
            return result;
        _isFlowersGenerated = true;
    }
    // Tiles can be hidden only once they exist, so hiding waits until the simple tiles and bubbles
    // have been post-loaded.
    if (const auto* simpleTileMech = api->FindMech<SimpleTileMech>(); simpleTileMech && !simpleTileMech->isPostLoaded)
        return 1;
    if (const auto* bubbleMech = api->FindMech<BubbleMech>(); bubbleMech && !bubbleMech->isPostLoaded)
        return 1;
    const int flowersPossible = FlowerCount() + static_cast<int>(_flowerMarkCells.size());
    if (_goalMech)
        for (const Goal* goal : _goalMech->EnumerateGoalsOfProvider(*this))
            if (goal->Progress.TotalCount > flowersPossible)
                return LevelLoadingResultCode::NOT_ENOUGH_GIFT_FLOWERS;
    for (Gift* gift : _gifts)
        if (Tile* tile = gift->cell->fixedTile; tile && gift->level >= 3) {
            api->HideTile(*tile);
            gift->innerTile = tile;
        }
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    _accurateMainGoalProgress.reset();
    // Counts progress in levels rather than flowers, so each hit shows. Flowered gifts of levels
    // 4, 2 and 1 under a goal of 3 give a total of 7. With more flowers than the goal asks for,
    // the sum would overstate the work, so the goal's own count is used.
    if (_mainGoal && _mainGoal->Progress.TotalCount == FlowerCount()) {
        // Levels come from the level file; a total past an int keeps the
        // goal's own progress.
        if (const auto levels
            = Match3Core::M3Math::IntSum(_gifts, [](const Gift* gift) { return gift->hasFlower ? gift->level : 0; }))
            _accurateMainGoalProgress.emplace(*levels, 0, false);
    }
    return 0;
}

// Gives flowers to randomly chosen candidates until the largest goal is covered. Goals share the
// flowers, so the largest shortfall counts, not the sum: with 2 flowers and goals of 5 and 3, need
// becomes max(0, 3, 1) = 3.
int GiftMech::TryGenerateExtraFlowers()
{
    const int flowers = FlowerCount();
    int need = 0;
    // Wide: a goal count from the file may be near the int minimum.
    if (_goalMech)
        for (const Goal* goal : _goalMech->EnumerateGoalsOfProvider(*this))
            need = static_cast<int>(std::max<std::int64_t>(need, std::int64_t{goal->Progress.TotalCount} - flowers));
    // Leaves before the shuffle, so a level that needs no extra flowers draws nothing from the
    // random generator here.
    if (need == 0)
        return 0;
    if (static_cast<int>(_flowerMarkCells.size()) < need)
        return LevelLoadingResultCode::NOT_ENOUGH_FLOWER_MARKS;
    // Shuffling and taking the first cells picks distinct candidates, so no gift is chosen twice.
    api->Random().ShuffleList(_flowerMarkCells);
    for (int i = 0; i < need; ++i) {
        BoardCell& cell = *_flowerMarkCells[static_cast<std::size_t>(i)];
        // A level tile under a candidate: the flower would have to share the cell.
        if (cell.fixedTile)
            throw Match3Core::M3Exception(*this, "cell must be free of tiles!", cell.Pos().ToString(), 2);
        cell.gift->hasFlower = true;
    }
    return 0;
}

void GiftMech::Dispose()
{
    // Must run before _allGifts is cleared, since the gifts hold the only pointers used here to
    // reach their hidden tiles.
    for (const auto& gift : _allGifts)
        if (gift->innerTile) {
            // A tile inside a gift is off the board: the board does not release it.
            if (!gift->innerTile->isOnBoard)
                gift->innerTile->Release();
            gift->innerTile = nullptr;
        }
    _gifts.clear();
    _allGifts.clear();
    _flowerMarkCells.clear();
    _isFlowersGenerated = false;
    _mainGoal = nullptr;
    _accurateMainGoalProgress.reset();
    _goalMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> GiftMech::CreateState()
{
    auto state = std::make_unique<GiftMechState>();
    state->giftStatesByIdx.resize(_allGifts.size());
    return state;
}

// Stores the on-board list with its order, plus one slot per gift of the level. Slots of removed
// gifts stay empty. The flower flag is not stored, as nothing here changes it after the flower
// draw.
void GiftMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<GiftMechState>(*this, state);
    typed.gifts = _gifts;
    typed.giftStatesByIdx.assign(_allGifts.size(), {});
    // A hidden tile is recorded through its tempState, so that must be set beforehand; a null one
    // would be stored as if the gift held no tile.
    for (const Gift* gift : _gifts)
        typed.giftStatesByIdx[static_cast<std::size_t>(gift->idx)] = {
            gift->cell, gift->pos, gift->level, gift->innerTile ? gift->innerTile->tempState : nullptr};
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void GiftMech::LoadState(const Match3Core::BaseMechState& state)
{
    // The saved list points at objects owned by _allGifts, so a gift destroyed after the save can
    // return. For the same reason a state is usable only until Dispose.
    const auto& typed = Match3Core::TypedState<GiftMechState>(*this, state);
    // The board cells bring their gift slots back with their own state.
    _gifts = typed.gifts;
    for (Gift* gift : _gifts) {
        const GiftMechState::GiftState& saved = typed.giftStatesByIdx.at(static_cast<std::size_t>(gift->idx));
        gift->cell = saved.cell;
        gift->pos = saved.pos;
        gift->level = saved.level;
        // The tile states must be loaded before this one: tempTile links the saved state to its
        // live tile, and a missing link throws rather than losing the tile.
        Tile* tile = saved.innerTile ? dynamic_cast<Tile*>(saved.innerTile->tempTile) : nullptr;
        if (saved.innerTile && !tile)
            throw Match3Core::M3Exception(*this, "hidden tile state has no loaded tile!");
        gift->innerTile = tile;
    }
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

// The hit is stopped even when hypothetical, so a simulation sees the gift as an obstacle, but
// only a real hit costs a level.
void GiftMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    if (!HasGiftAtCell(targetCell))
        return;
    hit.Stop();
    if (!hit.IsHypo())
        DamageGift(targetCell, false, false);
}

// The cell must hold a gift; callers check this first. A normal hit takes one level, while destroy
// removes the gift at once. forRobot skips the closing match recheck.
void GiftMech::DamageGift(BoardCell& cell, bool destroy, bool forRobot)
{
    Gift& gift = *cell.gift;
    const int level = gift.level;
    // Levels 1 and 2 hide nothing. A hit at 3 reveals the tile while the gift stays at level 2;
    // destroying a gift of 3 or 4 reveals it just before removal.
    if (level == 3 || (destroy && level > 3))
        RevealTileInCell(gift, true);
    if (level < 2 || destroy) {
        // The slot is emptied before listeners and gravity are told, because the Allows methods
        // read it and would still report a blocked cell. The gift reference stays valid: _allGifts
        // still owns the object.
        cell.gift = nullptr;
        _gifts.erase(std::find(_gifts.begin(), _gifts.end(), &gift));
        listeners.Notify(&IGiftMechListener::OnGiftDestroyed, cell, gift.hasFlower);
        if (gift.hasFlower) {
            if (_goalMech)
                _goalMech->TryIncrementGoalCount(*this, 1, 0);
            // Adds all remaining levels at once. A level 4 gift hit once and then destroyed adds 1
            // + 3, the same 4 as four single hits.
            if (_accurateMainGoalProgress)
                _accurateMainGoalProgress->Increment(level);
        }
        api->OnGravityRouteAffected(cell);
        api->OnFixTilesInCellAffected(cell);
        // A gift blocks routes both into and out of its cell, so the neighbours' gravity state is
        // refreshed along with the cell's own.
        if (IGravityMech* gravity = api->GravityMech())
            for (BoardCell* updated : {&cell, cell.LeftCell, cell.RightCell, cell.UpCell, cell.DownCell})
                gravity->UpdateStateInCell(updated);
    } else {
        gift.level = level - 1;
        listeners.Notify(&IGiftMechListener::OnGiftLevelChanged, cell, gift.level);
        if (gift.hasFlower && _accurateMainGoalProgress)
            _accurateMainGoalProgress->Increment(1);
    }
    // The tile now in the cell may match at once.
    if (!forRobot)
        if (auto* matchMech = dynamic_cast<MatchMech*>(api->MatchMech()))
            matchMech->RecheckMatchAtCell(cell);
}

void GiftMech::RevealTileInCell(Gift& gift, bool ignoreFixTileNotification)
{
    Tile* tile = gift.innerTile;
    if (!tile)
        return;
    // Cleared before the reveal, so the gift no longer claims a tile that is returning to the
    // board and HiddenTiles stops listing it.
    gift.innerTile = nullptr;
    api->RevealTile(*tile, *gift.cell, true, ignoreFixTileNotification);
}

bool GiftMech::ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    if (!HasGiftAtCell(toCell))
        return false;
    DamageGift(toCell, true, true);
    return true;
}

void GiftMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    if (HasGiftAtCell(targetCell))
        DamageGift(targetCell, true, false);
}

// Second half of a conveyor step. UnfixElementInCellForConveyor must already have taken each gift
// out of _gifts, or it would be listed twice.
void GiftMech::FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell)
{
    CellMap moved;
    for (const auto& [newCell, element] : elementsByNewCell) {
        // The cast matches GetConveyorMovableElementAtCell, which hands out the cell's Gift
        // pointer as void*.
        auto* gift = static_cast<Gift*>(element);
        newCell->gift = gift;
        _gifts.push_back(gift);
        // gift->pos still names the old cell here, so this has to precede the two assignments
        // below.
        moved.Add(api->GetBoardCell(gift->pos), newCell);
        gift->cell = newCell;
        gift->pos = newCell->Pos();
    }
    ElementsMovedToCells.Raise(moved);
}

// First half of a conveyor step. The gift keeps its old cell and pos, from which the second half
// works out where it came from.
void GiftMech::UnfixElementInCellForConveyor(BoardCell& boardCell)
{
    Gift* gift = boardCell.gift;
    if (!gift)
        return;
    _gifts.erase(std::find(_gifts.begin(), _gifts.end(), gift));
    boardCell.gift = nullptr;
}

void GiftMech::MarkGiftCell(IJetHitCellMarker& marker, BoardCell& cell, int hitCount)
{
    JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, cell, *this, hitCount);
}

void GiftMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                           Hit& /*hypoHit*/)
{
    if (const Gift* gift = targetCell.gift)
        marker.MarkHitCell(targetCell, gift->level);
}

void GiftMech::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                       BoardCell& toCell, RouteLink::MovingType /*routeType*/)
{
    for (BoardCell* cell : {&fromCell, &toCell})
        if (const Gift* gift = cell->gift)
            MarkGiftCell(marker, *cell, gift->level);
}

void GiftMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell)
{
    if (const Gift* gift = targetCell.gift)
        MarkGiftCell(marker, targetCell, gift->level);
}

void GiftMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    for (Gift* gift : _gifts)
        MarkGiftCell(marker, *gift->cell, gift->level);
}

void GiftMech::MarkJetHitCellsForHiddenTiles(IJetHitCellMarker& marker)
{
    // Counts the hits that bring the tile out, not those that remove the gift: level 4 needs 2 (4
    // to 3, then the reveal at 3) and level 3 needs 1.
    for (Gift* gift : _gifts)
        if (gift->level > 2)
            MarkGiftCell(marker, *gift->cell, gift->level - 2);
}

void GiftMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    for (Gift* gift : _gifts) {
        // A flowered gift of level 1 or 2 is a direct target, marked with the hits that collect
        // its flower. Higher gifts, flowered or not, go to the search marker with just enough hits
        // to uncover their tile. Flowerless gifts of level 1 or 2 are left out.
        if (gift->hasFlower && gift->level <= 2) {
            MarkGiftCell(marker, *gift->cell, gift->level);
        } else if (gift->hasFlower || gift->level >= 3) {
            IJetHitCellMarker& search = marker.MarkerForSearch();
            search.IncrementPriority(10);
            MarkGiftCell(search, *gift->cell, gift->level - 2);
            // Undoes the raise above, so the priority does not build up from gift to gift.
            search.DecrementPriority(10);
        }
    }
    api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

bool GiftMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea)
{
    // A gift holds the page if it has a flower or hides a tile and would be left behind. One that
    // also lies in the next area does not, nor does a flowerless gift of level 1 or 2.
    return std::none_of(_gifts.begin(), _gifts.end(), [&](const Gift* gift) {
        return (gift->hasFlower || gift->level > 2) && currentPageArea.HasCell(gift->pos)
            && !nextPageArea.HasCell(gift->pos);
    });
}

// Prefers the count in levels when TryPostLoad set one up, otherwise the goal's own count, and
// returns nothing when no such goal exists.
std::optional<Match3Core::M3CountRelation> GiftMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

std::vector<HiddenTileGeneratingMech::HiddenTile> GiftMech::HiddenTiles() const
{
    std::vector<HiddenTile> hiddenTiles;
    for (const Gift* gift : _gifts)
        if (gift->innerTile)
            hiddenTiles.push_back({gift->pos, gift->innerTile});
    return hiddenTiles;
}

void GiftMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const Gift* gift = cell.gift)
        layers.push_back({Name(), gift->level});
}

} // namespace Norvellan::Match3
