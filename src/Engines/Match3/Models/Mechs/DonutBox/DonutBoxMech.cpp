/*
 * Runs donut boxes and loose donut tiles, which feed one goal. Load creates the boxes first, then
 * gives the tile kit what remains of the round's total once the boxes' donuts are taken off. A hit
 * on a box is settled in ReactOnRealHit, which takes a closure, a donut or the whole box; a hit on
 * a loose donut is settled in ReactOnOwnTileHit, which kills the tile. New tiles for generators
 * come through DonutTileGenerationSource, which passes its calls on to the mech.
 */
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"

#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMechState.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/DonutBox/IDonutBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/DonutBoxLevelMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Norvellan::Match3 {

bool DonutTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& DonutTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource();
}

DonutBox::DonutBox(const DonutBoxLevelMech::Box& levelBox, MechApi& api, int idx)
    : HitDamagedSquare({levelBox.Rect.TopRow(), levelBox.Rect.LeftCol()}, levelBox.Level, idx)
{
    ClaimCells(api);
    // DonutCount already has its in-class value of 9 here, as members are initialised before the
    // body runs; the level file sets only the box's Level.
    SpreadJetWeights(DonutCount, api.Random());
}

DonutBoxMech::DonutBoxMech()
    : HitDamagedSquareMech(DESTROYED_BOX_CELL_LOCK_TIME), _tiles(*this),
      _tileGenerationSource(std::make_unique<DonutTileGenerationSource>(*this))
{
}

// Deleting the generation source through its unique_ptr needs the complete type, which this source
// includes.
DonutBoxMech::~DonutBoxMech() = default;

void DonutBoxMech::Load(Match3Core::BaseLevel& level)
{
    HitDamagedSquareMech::Load(level);
    const auto& levelMech = level.GetMech<DonutBoxLevelMech>(Id());
    CreateObjects(levelMech.Boxes, [this](const DonutBoxLevelMech::Box& levelBox, int idx) {
        return std::make_unique<DonutBox>(levelBox, *api, idx);
    });
    // Boxed donuts count towards the round's total: with a total of 30 and two boxes, 18 are boxed
    // and 12 are left for loose tiles. With a total of 10 the rest would be -8 and becomes 0.
    const int inBoxes = DonutBox::BOX_INNER_DONUT_COUNT * static_cast<int>(levelMech.Boxes.size());
    // The round's total comes from the level file: far below 0 it is 0, not a wrap.
    const std::int64_t loose = std::int64_t{levelMech.MaxTotalDonuts} - inBoxes;
    _tiles.Load(*api, levelMech.MaxDonutsOnBoard, static_cast<int>(std::max<std::int64_t>(0, loose)));
    // These tiles are made by the tile kit, so its Load has to come before this loop.
    for (const Match3Core::GridCell& pos : levelMech.DonutPoses)
        api->LoadTileInCell(CreateTile(), pos);
}

int DonutBoxMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    _tiles.PostLoad();
    FindMainGoal();
    return HitDamagedSquareMech::TryPostLoad(level);
}

void DonutBoxMech::Dispose()
{
    _tiles.Dispose();
    HitDamagedSquareMech::Dispose();
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> DonutBoxMech::CreateState()
{
    auto state = std::make_unique<DonutBoxMechState>();
    // One slot per box of the level, destroyed ones too: a slot is keyed by idx.
    state->boxStatesByIdx.resize(LevelObjectCount());
    return state;
}

void DonutBoxMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<DonutBoxMechState>(*this, state);
    SaveObjects(typed.boxes, typed.boxStatesByIdx);
    _tiles.SaveState(typed.tiles, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
}

void DonutBoxMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<DonutBoxMechState>(*this, state);
    LoadObjects(typed.boxes, typed.boxStatesByIdx);
    _tiles.LoadState(typed.tiles, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
}

DonutTile& DonutBoxMech::CreateTile()
{
    return _tiles.CreateTile(this, false, false, 0);
}

bool DonutBoxMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    // The donut goal does not switch generation off: only the round's total does.
    return _tiles.TestGenerationSourceIsEnabled(checkCreationAllowed, nullptr);
}

// A box at Level 3 takes two accepted hits to open (3 to 2 to 1), then eight that bring the donuts
// from 9 to 1, and an eleventh that destroys it. Closures do not step the goal, since it counts
// donuts.
void DonutBoxMech::ReactOnRealHit(DonutBox& box, Hit& hit)
{
    if (!box.IsOpen()) {
        if (!box.AllowsHitFromSource(hit.SourceId()))
            return;
        box.DecrementLevel();
        NotifyDamaged(box);
        return;
    }
    // The last donut goes with the box, so the count is not brought to 0 and no damage is
    // reported, only the destruction. Testing below 2 also covers a loaded count of 0.
    if (box.DonutCount < 2) {
        DestroyObject(box);
        return;
    }
    // The source that took the last closure may not take the first donut
    // too; from the second donut on, every hit takes one.
    if (box.DonutCount == DonutBox::BOX_INNER_DONUT_COUNT && !box.AllowsHitFromSource(hit.SourceId()))
        return;
    // The count drops before the listeners are told, so they read the number of donuts left.
    box.DecrementDonutCount(1);
    NotifyDamaged(box);
    StepGoal(1);
}

void DonutBoxMech::NotifyDamaged(DonutBox& box)
{
    listeners.Notify(&IDonutBoxMechListener::OnDonutBoxDamaged, box);
}

void DonutBoxMech::OnObjectDestroyed(DonutBox& box)
{
    listeners.Notify(&IDonutBoxMechListener::OnDonutBoxDestroyed, box);
}

// Adds up the hits a box can still absorb: Level 3 with 9 donuts gives 2 + 9 = 11, and an open box
// with 4 donuts gives 4. A Level below 1 adds no closures instead of lowering the sum.
int DonutBoxMech::LayerLevel(const DonutBox& box) const
{
    // The level is the designer's, unchecked: its ends must not overflow the report.
    const std::int64_t closures = std::max<std::int64_t>(std::int64_t{box.Level} - 1, 0);
    return static_cast<int>(std::min<std::int64_t>(closures + box.DonutCount, std::numeric_limits<int>::max()));
}

void DonutBoxMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    MarkObjects(marker, false);
    _tiles.MarkHarvesting(marker, false);
}

bool DonutBoxMech::WillDamageHindranceOnStrongCellHit(BoardCell& targetCell)
{
    // A box counts whatever its Level or the hit's source. A tile has to belong to this mech and
    // be a donut as well.
    return HasBoxAtCell(targetCell)
           || (targetCell.fixedTile && targetCell.fixedTile->ParentMech() == this
               && dynamic_cast<DonutTile*>(targetCell.fixedTile));
}

bool DonutBoxMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                              const Match3Core::GridRect& currentPageArea,
                                                              const Match3Core::GridRect& nextPageArea)
{
    // Boxes and loose donuts that the switch would leave behind both hold the page back; only when
    // there are none do the tile generators decide.
    if (AnyObjectLeftBehind(currentPageArea, nextPageArea)
        || _tiles.AnyTileLeftBehindByPageSwitch(currentPageArea, nextPageArea))
        return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

void DonutBoxMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    MarkObjects(marker, true);
    _tiles.MarkHarvesting(marker, true);
}

BoardCell* DonutBoxMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // A box one hit from its end is preferred, and a loose donut is looked for only when no such
    // box has an unhidden cell.
    if (BoardCell* cell = FirstUnhiddenCellOfObjectAtItsLastHit())
        return cell;
    return _tiles.FirstStrongHitTargetCell(_hitMech);
}

TileGenerationSource* DonutBoxMech::GetOwnTileGenerationSource(int /*ownTileVariantSubId*/)
{
    // One source serves all sub ids. The mech keeps ownership, so the pointer must not be deleted
    // or outlive it.
    return _tileGenerationSource.get();
}

void DonutBoxMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    TileReceiverKit<DonutTile>::MarkOwnTileRemovalFromCell(marker, ownTile, _hitMech);
}

void DonutBoxMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* donut = dynamic_cast<DonutTile*>(&targetOwnTile);
    // A hypothetical hit must leave the board and the goal as they are, so it stops before the
    // kill.
    if (!donut || hit.IsHypo())
        return;
    _tiles.KillTile(*donut, COLLECTED_TILE_CELL_LOCK_TIME);
    // A loose donut is worth one step, the same as a donut taken from an open box.
    StepGoal(1);
}

void DonutBoxMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    _tiles.OnBeforeTileKill(tileToKill);
}

} // namespace Norvellan::Match3
