/*
 * Runs the lollipop boxes of a level, from creation through damage to the flight of their
 * lollipops onto the board. Load builds the boxes and TryPostLoad fills them with tiles, so the
 * two must run in that order. A hit either takes a layer or ends in DestroyBox, which starts one
 * transfer per lollipop that finds a target; a scheduled action lands it later. _levelBoxes owns
 * every box until Dispose, while _boxes lists those now standing, and jets, page switches and goal
 * queries work from that list and the cells' lollipopBox pointers.
 */
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopTile.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/ILollipopBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/LollipopBoxLevelMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>

namespace Norvellan::Match3 {

// The counter goes down but the vector keeps its pointers, so item 2 is still at index 2 after
// items 0 and 1 have left. Nothing marks an item as taken, so the caller must ask for each index
// once.
LollipopTile& LollipopBox::TakeItemTile(int itemIndex)
{
    if (_itemTilePoolSize <= 0 || itemIndex < 0 || itemIndex >= static_cast<int>(_itemTilePool.size()))
        throw Match3Core::M3Exception("LollipopBox", "pool is empty");
    --_itemTilePoolSize;
    return *_itemTilePool[static_cast<std::size_t>(itemIndex)];
}

void LollipopBox::SaveState(LollipopBoxState& state) const
{
    state.parentCell = ParentCell;
    state.level = Level;
    Match3Core::StateTool::SaveTileCollection(_itemTilePool, state.itemTilePool);
    state.itemTilePoolSize = _itemTilePoolSize;
}

void LollipopBox::LoadState(const LollipopBoxState& state)
{
    ParentCell = state.parentCell;
    Level = state.level;
    Match3Core::StateTool::LoadTileCollection<LollipopTile>(_itemTilePool, state.itemTilePool);
    _itemTilePoolSize = state.itemTilePoolSize;
}

// Straight-line distance in cells, scaled, plus a fixed part and cut to a whole number: offsets of
// 3 rows and 4 columns give 5 * DURATION_COEF_2 + DURATION_COEF_1. It reads OriginBox and
// DestCell, so both must be set first.
int LollipopTransferringProcess::CalculateDuration() const
{
    const Match3Core::GridPoint centre = OriginBox->ParentCell->Pos().CenterPoint();
    const float dRow = static_cast<float>(DestCell->Pos().row) - centre.row;
    const float dCol = static_cast<float>(DestCell->Pos().col) - centre.col;
    const float dist = Match3Core::M3Math::Sqrt(dRow * dRow + dCol * dCol);
    return static_cast<int>(dist * DURATION_COEF_2 + DURATION_COEF_1);
}

LollipopBoxMech::LollipopBoxMech() = default;
LollipopBoxMech::~LollipopBoxMech() = default;

void LollipopBoxMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _lollipopMech = api->FindMech<LollipopMech>();
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _affectMechs = api->GetMechsOfType<ILollipopBoxAffectMech>();
    // The predicates read _affectMechs when they are called, not now. With no such mech in the
    // level all_of is true, and they rule out nothing.
    _sender.Load(
        *api,
        [this](BoardCell& cell) {
            return std::all_of(_affectMechs.begin(), _affectMechs.end(),
                               [&](ILollipopBoxAffectMech* mech) { return mech->AllowsLollipopBoxAimingToCell(cell); });
        },
        [this](Tile& tile) {
            return std::all_of(_affectMechs.begin(), _affectMechs.end(),
                               [&](ILollipopBoxAffectMech* mech) { return mech->AllowsLollipopBoxAimingToTile(tile); });
        });
    const auto* generatorMech = api->FindMech<GeneratorMech>();
    using MarkType = LollipopBoxLevelMech::BoxGenerationCellMarkType;
    for (const LollipopBoxLevelMech::Box& levelBox : level.GetMech<LollipopBoxLevelMech>(Id()).Boxes) {
        BoardCell* cell = api->GetBoardCell(levelBox.Pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "lollipop box " + levelBox.Pos.ToString() + " is off the board!", {}, 2);
        std::vector<int> colorIds;
        for (const std::optional<int>& color : levelBox.ItemColors) {
            if (color) {
                colorIds.push_back(*color);
                continue;
            }
            // A draw from an empty list would fail mid-load without naming the box.
            if (!generatorMech || generatorMech->GeneratableColorIds().empty())
                throw Match3Core::M3Exception(*this,
                                              "lollipop box " + levelBox.Pos.ToString()
                                                  + " draws a lollipop colour, but the level generates no colours!",
                                              {}, 2);
            colorIds.push_back(api->Random().ChooseFromList(generatorMech->GeneratableColorIds()));
        }
        // The size is read before the new box is added, so idx equals the box's position in
        // _levelBoxes. Saved states are keyed by it, which is why boxes must never be removed from
        // or reordered in that list.
        auto& box = _levelBoxes.emplace_back(std::make_unique<LollipopBox>(static_cast<int>(_levelBoxes.size()), *cell,
                                                                           levelBox.Level, std::move(colorIds)));
        // A kind without an entry counts as an empty list, so loading does not depend on both
        // being present.
        const auto marked = [&](MarkType type) {
            const auto found = levelBox.MarkCellPosesByType.find(type);
            return found == levelBox.MarkCellPosesByType.end() ? std::vector<Match3Core::GridCell>{} : found->second;
        };
        box->Targets.Load(*api, marked(MarkType::HighPriority), marked(MarkType::Prohibition), {cell});
        cell->lollipopBox = box.get();
        _boxes.push_back(box.get());
    }
}

// Rejects unusable boxes before any tile is made, then fills the pools and picks how goal progress
// is measured. The target check waits until here because Load is still placing boxes on cells.
int LollipopBoxMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    if (std::any_of(_boxes.begin(), _boxes.end(), [](const LollipopBox* box) { return box->ItemColorIds.empty(); }))
        return LevelLoadingResultCode::EMPTY_LOLLIPOP_BOX_FOUND;
    if (std::any_of(_boxes.begin(), _boxes.end(), [&](const LollipopBox* box) { return !box->Targets.HasAny(*api); }))
        return LevelLoadingResultCode::INVALID_LOLLIPOP_BOX_MARKS_FOUND;
    if (!_boxes.empty() && !_lollipopMech)
        throw Match3Core::M3Exception(*this, "lollipop boxes need the lollipop element in the level!", {}, 2);
    // Tiles are made in the order of ItemColorIds, which lets TakeItemTile use the item index
    // directly. Colours [3, -1] give a lollipop of colour 3 and then a grey one.
    for (LollipopBox* box : _boxes) {
        std::vector<LollipopTile*> tiles;
        for (const int colorId : box->ItemColorIds)
            tiles.push_back(colorId < 0 ? &_lollipopMech->CreateTile(false, false, 0, false)
                                        : &_lollipopMech->CreateTile(true, true, colorId, false));
        // The count is taken before the move empties the vector; FillPool does not set it.
        box->_itemTilePoolSize = static_cast<int>(tiles.size());
        box->FillPool(std::move(tiles));
    }
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    _accurateMainGoalProgress.reset();
    // When the goal covers all boxes, progress is counted in layers. Two boxes of levels 3 and 2
    // with a goal of 2 are tracked over 5 layers. A goal for only some of the boxes keeps its own
    // count, as it does not say whose layers matter.
    if (_mainGoal && _mainGoal->Progress.TotalCount == static_cast<int>(_boxes.size())) {
        // Levels come from the level file; a total past an int keeps the
        // goal's own progress.
        if (const auto levels = Match3Core::M3Math::IntSum(_boxes, [](const LollipopBox* box) { return box->Level; }))
            _accurateMainGoalProgress.emplace(*levels, 0, false);
    }
    return BaseApiMech::TryPostLoad(level);
}

void LollipopBoxMech::Dispose()
{
    // Transfers go first, while api is set and the boxes they started from still exist; clearing
    // _levelBoxes frees those boxes.
    _transfers.Dispose(api);
    _boxes.clear();
    _levelBoxes.clear();
    _affectMechs.clear();
    _accurateMainGoalProgress.reset();
    _sender.Dispose();
    _lollipopMech = nullptr;
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> LollipopBoxMech::CreateState()
{
    auto state = std::make_unique<LollipopBoxMechState>();
    // One slot per box of the level, destroyed ones too: a slot is keyed by idx.
    state->boxStatesByIdx.resize(_levelBoxes.size());
    return state;
}

// Only standing boxes write their slot. The slot of a destroyed box may hold old values, which do
// no harm because LoadState visits just the boxes listed in the state.
void LollipopBoxMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<LollipopBoxMechState>(*this, state);
    typed.boxes = _boxes;
    typed.boxStatesByIdx.resize(_levelBoxes.size());
    for (const LollipopBox* box : _boxes)
        box->SaveState(typed.boxStatesByIdx[static_cast<std::size_t>(box->idx)]);
    typed.hasAccurateMainGoalProgress = _accurateMainGoalProgress.has_value();
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void LollipopBoxMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<LollipopBoxMechState>(*this, state);
    // The list comes back first, as the loop runs over it. A box destroyed since the save can
    // return because _levelBoxes still owns the object.
    _boxes = typed.boxes;
    for (LollipopBox* box : _boxes)
        box->LoadState(typed.boxStatesByIdx.at(static_cast<std::size_t>(box->idx)));
    // Progress is loaded into an existing counter only; TryPostLoad decides whether there is one.
    if (typed.hasAccurateMainGoalProgress && _accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

// ---- damage and destruction ----

void LollipopBoxMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    LollipopBox* box = targetCell.lollipopBox;
    if (!box)
        return;
    // The hit stops even when hypothetical, so a simulated hit finds the box in its way without
    // costing it a layer.
    hit.Stop();
    if (!hit.IsHypo())
        DamageBox(*box);
}

// A box of level 3 goes to 2, then to 1, and the third hit destroys it. The last layer is not
// counted here but in DestroyBox, so it is not added twice.
void LollipopBoxMech::DamageBox(LollipopBox& box)
{
    if (box.Level < 2) {
        DestroyBox(box);
        return;
    }
    --box.Level;
    listeners.Notify(&ILollipopBoxMechListener::OnLollipopBoxLevelChanged, box);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(1);
}

// Removes the box whatever its level, so hits, robots and slot clearing all end here. The box must
// still be in _boxes, since erasing a find that failed is undefined. The object itself lives on,
// which the transfers need: they read the box's cell and tiles.
void LollipopBoxMech::DestroyBox(LollipopBox& box)
{
    BoardCell& cell = *box.ParentCell;
    api->AddTemporaryCellLock(cell, DESTROY_CELL_LOCK_TIME);
    // Each lollipop that finds no target is lost with the box.
    for (int item = 0; item < static_cast<int>(box.ItemColorIds.size()); ++item)
        if (const std::optional<TileSendTarget> target = _sender.FindTarget(box.Targets, 0))
            StartTransfer(box, *target, item);
    // The slot is cleared only if it still points to this box, so another box placed there would
    // keep its cell.
    if (cell.lollipopBox == &box)
        cell.lollipopBox = nullptr;
    _boxes.erase(std::find(_boxes.begin(), _boxes.end(), &box));
    listeners.Notify(&ILollipopBoxMechListener::OnLollipopBoxDestroyed, box);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    // Adds all layers still left at once: 1 after a final hit, but 3 when a level 3 box is removed
    // in one go. The goal above counts one box in both cases.
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(std::max(box.Level, 0));
    // The lock spans the notice, so reactions to the freed slot run while the cell is locked. The
    // notice comes after lollipopBox is cleared, so they no longer find the box there.
    api->AddCellLock(cell);
    api->OnCellTileSlotUnoccupied(cell);
    api->RemoveCellLock(cell);
}

// The order matters: the process gets its box and then its target, and only then can the duration
// be worked out. The listener comes last and can read the final Duration.
void LollipopBoxMech::StartTransfer(LollipopBox& box, const TileSendTarget& target, int itemIndex)
{
    LollipopTransferringProcess& process = _transfers.Take(*api);
    process.api = api;
    process.Load(box, itemIndex);
    _sender.StartTransfer(process, target, box.TakeItemTile(itemIndex));
    process.Duration = process.CalculateDuration();
    // The action keeps a pointer to the pooled process, so the process must not be released before
    // ReplaceTileInDestCell has run.
    api->ScheduleAction(process.Duration, [this, started = &process] { ReplaceTileInDestCell(*started); });
    listeners.Notify(&ILollipopBoxMechListener::OnLollipopTransferringProcessStart, process);
}

void LollipopBoxMech::ReplaceTileInDestCell(LollipopTransferringProcess& process)
{
    listeners.Notify(&ILollipopBoxMechListener::OnLollipopTransferringProcessDone, process);
    // The cell is fetched before Release, after which the process belongs to the pool again and
    // must not be read.
    BoardCell& cell = *process.DestCell;
    _sender.Land(process);
    _transfers.Release(*api, process);
    api->OnFixTilesInCellAffected(cell);
}

// Clearing the slot destroys the box in one step, and its lollipops still fly out as after a final
// hit.
void LollipopBoxMech::UnoccupyCellTileSlot(BoardCell& cell)
{
    if (LollipopBox* box = cell.lollipopBox)
        DestroyBox(*box);
}

// Layers give no protection here: a box of any level is destroyed, and true reports that one was.
bool LollipopBoxMech::ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    LollipopBox* box = toCell.lollipopBox;
    if (!box)
        return false;
    DestroyBox(*box);
    return true;
}

// Lifts the box off the board without destroying it, so no goal step or notice follows. Until
// FixElementsInCellsForConveyor puts it back it is missing from _boxes, and a state saved in
// between would leave it out; ParentCell still names the old cell.
void LollipopBoxMech::UnfixElementInCellForConveyor(BoardCell& boardCell)
{
    LollipopBox* box = boardCell.lollipopBox;
    if (!box)
        return;
    _boxes.erase(std::remove(_boxes.begin(), _boxes.end(), box), _boxes.end());
    boardCell.lollipopBox = nullptr;
}

void LollipopBoxMech::FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell)
{
    for (const auto& [newCell, element] : elementsByNewCell) {
        // The cast is unchecked, so the map may hold only elements that are lollipop boxes.
        auto* box = static_cast<LollipopBox*>(element);
        box->ParentCell = newCell;
        newCell->lollipopBox = box;
        // A moved box goes to the end, so _boxes does not keep level order. Code that needs a
        // lasting key must use idx, not the position here.
        _boxes.push_back(box);
        listeners.Notify(&ILollipopBoxMechListener::OnLollipopBoxMoved, *box);
    }
}

// ---- jets ----

void LollipopBoxMech::MarkBox(IJetHitCellMarker& marker, LollipopBox& box)
{
    JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, *box.ParentCell, *this, box.Level);
}

void LollipopBoxMech::MarkAllBoxes(IJetHitCellMarker& marker, bool withSearch)
{
    for (LollipopBox* box : _boxes)
        MarkBox(marker, *box);
    if (withSearch)
        api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

void LollipopBoxMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                                   Hit& /*hypoHit*/)
{
    // Every hit stops at the box until it is gone, so the cell needs as many hits as there are
    // layers: 3 for level 3.
    if (LollipopBox* box = targetCell.lollipopBox)
        marker.MarkHitCell(targetCell, box->Level);
}

void LollipopBoxMech::MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell)
{
    if (LollipopBox* box = cell.lollipopBox)
        MarkBox(marker, *box);
}

void LollipopBoxMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell)
{
    if (LollipopBox* box = targetCell.lollipopBox)
        MarkBox(marker, *box);
}

void LollipopBoxMech::MarkJetHitCellsForVisibleTileGeneration(IJetHitCellMarker& marker, int expectedTileParentMechId,
                                                              const std::optional<SubIdRange>& subIds)
{
    if (expectedTileParentMechId != MechId::LOLLIPOP)
        return;
    // Without sub ids any lollipop will do, so each standing box is marked whatever its level or
    // colours.
    if (!subIds) {
        for (LollipopBox* box : _boxes)
            MarkBox(marker, *box);
        // A lollipop in flight has no cell to hit, so it adds a timeout instead of a mark.
        if (!_transfers.Active().empty())
            marker.AddTimeout(IN_FLIGHT_JET_TIMEOUT);
        return;
    }
    for (int k = 0; k < subIds->count; ++k) {
        const int subId = subIds->At(k);
        // For a given sub id only boxes that the next hit opens count. With levels 1 and 3, both
        // holding colour 2, a search for 2 marks just the first.
        for (LollipopBox* box : _boxes)
            if (box->Level <= 1
                && std::find(box->ItemColorIds.begin(), box->ItemColorIds.end(), subId) != box->ItemColorIds.end())
                MarkBox(marker, *box);
        // A coloured lollipop in the air is matched by its own colour, a grey one by sub id 0.
        const bool carried = std::any_of(_transfers.Active().begin(), _transfers.Active().end(), [&](const auto& process) {
            const auto* lollipop = dynamic_cast<const LollipopTile*>(process->TransferringTile);
            return lollipop
                   && ((lollipop->state == LollipopTile::State::Colorized && lollipop->ColorId() == subId)
                       || (lollipop->state == LollipopTile::State::NotColorized && subId == 0));
        });
        if (carried)
            marker.AddTimeout(IN_FLIGHT_JET_TIMEOUT);
    }
}

// ---- pages and goals ----

bool LollipopBoxMech::LeftBehind(const Match3Core::GridRect& currentPageArea, const Match3Core::GridRect& nextPageArea,
                                 const int* colorId) const
{
    // True if some box is on the current page but not on the next. With rows 0 to 8 now and 5 to
    // 13 next, a box in row 3 is left behind and one in row 6 is not. A null colorId accepts any
    // box; otherwise the box must hold that colour.
    return std::any_of(_boxes.begin(), _boxes.end(), [&](const LollipopBox* box) {
        const Match3Core::GridCell pos = box->ParentCell->Pos();
        const bool holds = !colorId
                           || std::find(box->ItemColorIds.begin(), box->ItemColorIds.end(), *colorId)
                                  != box->ItemColorIds.end();
        return holds && currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos);
    });
}

bool LollipopBoxMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                                 const Match3Core::GridRect& currentPageArea,
                                                                 const Match3Core::GridRect& nextPageArea)
{
    return !LeftBehind(currentPageArea, nextPageArea, nullptr);
}

bool LollipopBoxMech::AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId,
                                                                  const Match3Core::GridRect& currentPageArea,
                                                                  const Match3Core::GridRect& nextPageArea,
                                                                  const std::optional<SubIdRange>& subIds)
{
    // Tiles of other mechs do not come from these boxes, so they never hold back the switch.
    if (tileParentMechId != MechId::LOLLIPOP)
        return true;
    if (!subIds)
        return !LeftBehind(currentPageArea, nextPageArea, nullptr);
    for (int k = 0; k < subIds->count; ++k) {
        const int subId = subIds->At(k);
        // One wanted colour left behind is enough to refuse, even if boxes with the other colours
        // stay in view.
        if (LeftBehind(currentPageArea, nextPageArea, &subId))
            return false;
    }
    return true;
}

// Prefers the layer count, which moves with every hit. With levels 3 and 2, the first hit on the
// larger box gives 1 of 5, while the goal itself still stands at 0 of 2. Without a goal there is
// no value.
std::optional<Match3Core::M3CountRelation> LollipopBoxMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (_mainGoal)
        return _mainGoal->Progress;
    return std::nullopt;
}

BoardCell* LollipopBoxMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // Takes the first box in list order that one hit destroys, as only destruction steps the goal.
    // Hidden boxes are passed over, and without a HitMech to test that, the result is null.
    for (const LollipopBox* box : _boxes)
        if (box->Level == 1 && _hitMech && !_hitMech->TestMechIsHidden(*box->ParentCell, *this))
            return box->ParentCell;
    return nullptr;
}

void LollipopBoxMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const LollipopBox* box = cell.lollipopBox)
        layers.push_back({Name(), box->Level});
}

} // namespace Norvellan::Match3
