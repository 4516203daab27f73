/*
 * Collects pots hit on the board into the slots of shelves and removes a shelf once it is
 * complete. Load builds shelves and pots from the level; a strong hit then runs from KillPot
 * through FinishFlowerTransferProcess and FinishFlowerLandingProcessAndStartShelfRemoval to
 * RemoveShelf, joined by scheduled actions. KillPot raises the receiver's instability for a
 * flight, and the landing steps lower it again. _levelShelves owns the shelves until Dispose,
 * while _shelves lists the standing ones in fill order, so a scheduled action may still hold a
 * pointer to a removed shelf.
 */
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/FlowerPotMechState.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/IFlowerPotMechListener.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/FlowerPotLevelMech.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/PotTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

// The source forwards to the mech; on creation it passes its colour id along.
bool PotTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& PotTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_colorId);
}

Shelf::Shelf(const FlowerPotLevelMech::Shelf& levelShelf, MechApi& api, int idx)
    : idx(idx), rect(levelShelf.BeginPos, levelShelf.EndPos), _groupId(levelShelf.GroupId)
{
    // Slots are made row by row from the left, with the bottom row and right column bounds
    // excluded. In a shelf three cells wide, the first slot of the second row gets index 3.
    // TryPreSetPot and GetFlowerTransferDuration rely on this order matching the rect's own cell
    // index.
    for (int row = rect.TopRow(); row < rect.BottomRow(); ++row)
        for (int col = rect.LeftCol(); col < rect.RightCol(); ++col) {
            auto slot = std::make_unique<Slot>();
            slot->parentShelf = this;
            slot->index = static_cast<int>(slots.size());
            // A position without a board cell still gets a slot with a null cell, which counts
            // towards completion; code that uses slot cells has to test for null.
            slot->cell = api.GetBoardCell({row, col});
            if (slot->cell)
                slot->cell->shelf = this;
            slots.push_back(std::move(slot));
        }
}

std::vector<BoardCell*> Shelf::EnumerateOwnCells()
{
    std::vector<BoardCell*> cells;
    for (const auto& slot : slots)
        if (slot->cell)
            cells.push_back(slot->cell);
    return cells;
}

void Shelf::OnRemove()
{
    // Only links that still point to this shelf are cleared, so a cell that belongs to another
    // shelf by now keeps its link.
    for (const auto& slot : slots)
        if (slot->cell && slot->cell->shelf == this)
            slot->cell->shelf = nullptr;
}

bool Shelf::TryPreSetPot(const FlowerPotLevelMech::Pot& pot, const std::vector<int>& allowedColorIds,
                         Match3Core::M3Randomizer& random)
{
    if (!rect.HasCell(pot.Pos))
        return false;
    // A pot without a colour of its own draws one from the allowed list. The draw comes after the
    // position test, so shelves that refuse the pot use up no random number.
    const int colorId = pot.ColorId ? *pot.ColorId : random.ChooseFromList(allowedColorIds);
    slots[static_cast<std::size_t>(rect.IndexOfCell(pot.Pos))]->SetFlower(colorId);
    return true;
}

Shelf::Slot* Shelf::GetFirstEmptySlot()
{
    for (const auto& slot : slots)
        if (slot->isEmpty)
            return slot.get();
    return nullptr;
}

int Shelf::GetEmptySlotCount() const
{
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return slot->isEmpty; }));
}

bool Shelf::IsComplete() const
{
    // This is also true for a shelf without slots, which TryPostLoad would then reject as complete
    // on start.
    return std::all_of(slots.begin(), slots.end(), [](const auto& slot) { return slot->IsFilled(); });
}

void Shelf::SaveState(ShelfState& state) const
{
    // A flight under way is not part of the state: isReceiving is left out here and cleared on
    // load.
    state.slotStates.resize(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i)
        state.slotStates[i] = {slots[i]->isEmpty, slots[i]->flowerColorId};
}

void Shelf::LoadState(const ShelfState& state)
{
    // Stops at the shorter of the two lists; slots beyond the saved ones keep their values.
    for (std::size_t i = 0; i < slots.size() && i < state.slotStates.size(); ++i) {
        slots[i]->isEmpty = state.slotStates[i].isEmpty;
        slots[i]->flowerColorId = state.slotStates[i].flowerColorId;
        slots[i]->isReceiving = false;
    }
}

// One source per colour id of the game, made once and owned by the map, so the pointers given out
// by GetOwnTileGenerationSource last as long as the mech.
FlowerPotMech::FlowerPotMech()
{
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        _tileGenerationSourcesByColorId[colorId] = std::make_unique<PotTileGenerationSource>(*this, colorId);
}

FlowerPotMech::~FlowerPotMech() = default;

void FlowerPotMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    const auto* generatorLevelMech = level.GetMech<GeneratorLevelMech>(true);
    // Stands in for the palette of a level without a generator mech. It is static so that the
    // reference below outlives this call.
    static const std::vector<int> noColors;
    const std::vector<int>& allowedColorIds = generatorLevelMech ? generatorLevelMech->GeneratableColorIds() : noColors;
    const auto& levelMech = level.GetMech<FlowerPotLevelMech>(Id());
    int slotCount = 0;
    for (const FlowerPotLevelMech::Shelf& levelShelf : levelMech.Shelves) {
        // The idx is the shelf's place in _levelShelves, taken before the insertion: 0 for the
        // first, 1 for the second. Ordering changes _shelves only, so idx stays a steady key for
        // saved shelf states.
        auto& shelf = _levelShelves.emplace_back(
            std::make_unique<Shelf>(levelShelf, *api, static_cast<int>(_levelShelves.size())));
        _shelves.push_back(shelf.get());
        slotCount += static_cast<int>(shelf->slots.size());
    }
    // This sets the order in which GetNextTargetSlot later walks the shelves.
    ReceiverGroupOrder::Order(_shelves, api->Random());
    // The receiver has to be loaded before the loop below, which counts and creates pots through
    // it.
    _receiver.Load(*api, levelMech.MaxPotsOnBoard, slotCount);
    for (const FlowerPotLevelMech::Pot& pot : levelMech.Pots) {
        // The search ends at the first shelf that takes the pot, so a pot fills one slot at most.
        const bool preSet = std::any_of(_shelves.begin(), _shelves.end(), [&](Shelf* shelf) {
            return shelf->TryPreSetPot(pot, allowedColorIds, api->Random());
        });
        // A pot placed on a shelf has no tile on the board but still counts as created. One
        // outside the shelves becomes a real tile at its position.
        if (preSet)
            _receiver.CountCreatedWithoutTile();
        else
            api->LoadTileInCell(_receiver.CreateTile(this, true, pot.ColorId.has_value(), pot.ColorId.value_or(0)),
                                pot.Pos);
    }
}

int FlowerPotMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // Tested before any member is changed, so a later call starts from the same point.
    if (!api->TestTileGeneratingMechsArePostLoaded())
        return LevelLoadingResultCode::NOT_READY;
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    // Pots placed by the level count too: with a total of 5 and 6 already created, the level is
    // refused.
    if (TileCreationProgress().TotalCount < TileCreationProgress().CurrentCount)
        return LevelLoadingResultCode::TOO_MANY_FLOWER_POTS;
    if (std::any_of(_shelves.begin(), _shelves.end(), [](const Shelf* shelf) { return shelf->IsComplete(); }))
        return LevelLoadingResultCode::FLOWER_SHELF_COMPLETE_ON_START;
    _receiver.PostLoad();
    _accurateMainGoalProgress.reset();
    // Progress by slots fits only a goal that wants every shelf, because it sums the empty slots
    // of all of them. Two shelves of six slots with two flowers preset give 4 + 6 or 5 + 5, so 10
    // flowers to deliver. With another goal count the progress stays in whole shelves.
    if (_mainGoal && _mainGoal->Progress.TotalCount == static_cast<int>(_shelves.size())) {
        int emptySlots = 0;
        for (const Shelf* shelf : _shelves)
            emptySlots += shelf->GetEmptySlotCount();
        _accurateMainGoalProgress.emplace(emptySlots, 0, false);
    }
    return BaseApiMech::TryPostLoad(level);
}

void FlowerPotMech::Dispose()
{
    _receiver.Dispose();
    // These are plain pointers into _levelShelves, so they go before their owners do.
    _shelves.clear();
    _levelShelves.clear();
    _accurateMainGoalProgress.reset();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> FlowerPotMech::CreateState()
{
    auto state = std::make_unique<FlowerPotMechState>();
    // One entry per shelf of the level, removed ones too: an entry is keyed by idx.
    state->shelfStatesByIdx.resize(_levelShelves.size());
    for (const auto& shelf : _levelShelves)
        state->shelfStatesByIdx[static_cast<std::size_t>(shelf->idx)].slotStates.resize(shelf->slots.size());
    return state;
}

void FlowerPotMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<FlowerPotMechState>(*this, state);
    _receiver.SaveState(typed.pots, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    // The list records which shelves stand and in what order they fill. Only their entries are
    // written below; those of removed shelves are left as they are.
    typed.shelves = _shelves;
    typed.shelfStatesByIdx.resize(_levelShelves.size());
    for (const Shelf* shelf : _shelves)
        shelf->SaveState(typed.shelfStatesByIdx[static_cast<std::size_t>(shelf->idx)]);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void FlowerPotMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<FlowerPotMechState>(*this, state);
    _receiver.LoadState(typed.pots, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    // The state holds pointers to shelves, so it can be loaded only while the level it was taken
    // from is still loaded: Dispose destroys the shelves.
    _shelves = typed.shelves;
    for (Shelf* shelf : _shelves)
        shelf->LoadState(typed.shelfStatesByIdx.at(static_cast<std::size_t>(shelf->idx)));
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

bool FlowerPotMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    return _receiver.TestGenerationSourceIsEnabled(checkCreationAllowed, _mainGoal);
}

TileGenerationSource* FlowerPotMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    // The sub id of a pot variant is its colour id; an unknown one yields null.
    const auto found = _tileGenerationSourcesByColorId.find(ownTileVariantSubId);
    return found == _tileGenerationSourcesByColorId.end() ? nullptr : found->second.get();
}

void FlowerPotMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    TileReceiverKit<PotTile>::MarkOwnTileRemovalFromCell(marker, ownTile, _hitMech);
}

void FlowerPotMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* pot = dynamic_cast<PotTile*>(&targetOwnTile);
    // A hypothetical hit, or one of another strength, leaves the pot as it is.
    if (pot && !hit.IsHypo() && hit.Strength() == HitStrength::Strong)
        KillPot(*pot);
}

void FlowerPotMech::KillPot(PotTile& pot)
{
    // Empty slots on the active page come first; the rest of the board is tried only when there
    // are none to be had there.
    Shelf::Slot* slot = GetNextTargetSlot(true);
    if (!slot)
        slot = GetNextTargetSlot(false);
    // No slot left (the shelves were removed by the progression in a round
    // without their goal): the pot goes where it stands.
    if (slot) {
        _receiver.instability.Add();
        // The exact progress advances when the flower sets off, while the goal itself advances
        // when the shelf is removed.
        if (_accurateMainGoalProgress)
            _accurateMainGoalProgress->Increment(1);
        // The colour is written at the start of the flight; isReceiving marks the flower as still
        // on its way until FinishFlowerTransferProcess clears it.
        slot->SetFlower(pot.ColorId());
        slot->isReceiving = true;
        const int duration = GetFlowerTransferDuration(pot, *slot);
        listeners.Notify(&IFlowerPotMechListener::OnFlowerTransferringStarted, pot, *slot, duration);
        api->ScheduleAction(duration, [this, slot] { FinishFlowerTransferProcess(*slot); });
    }
    // This comes last, because the steps above still read the pot's colour and position and pass
    // it to the listeners.
    _receiver.KillSentTile(pot);
}

Shelf::Slot* FlowerPotMech::GetNextTargetSlot(bool onActivePageOnly) const
{
    // One slot per shelf is looked at, its first empty one. If that slot has no cell or lies off
    // the active page, the on-page search moves on to the next shelf.
    for (Shelf* shelf : _shelves) {
        Shelf::Slot* slot = shelf->GetFirstEmptySlot();
        if (slot && (!onActivePageOnly || (slot->cell && api->IsPosOnCurrentActivePage(slot->cell->Pos()))))
            return slot;
    }
    return nullptr;
}

int FlowerPotMech::GetFlowerTransferDuration(PotTile& potTile, const Shelf::Slot& targetSlot)
{
    // The position is read below and may be fractional, so it is brought up to date first. A
    // target in row 2 and a pot at row 5.5 give a dRow of -3.5.
    api->RefreshTilePos(potTile);
    // Taken from the rect and not from the slot's cell, which may be null.
    const Match3Core::GridCell target = targetSlot.parentShelf->rect.GetCellByIndex(targetSlot.index);
    const float dRow = static_cast<float>(target.row) - potTile.Pos().row;
    const float dCol = static_cast<float>(target.col) - potTile.Pos().col;
    return ReceiverFlight::DirectionalDuration(dRow, dCol, api->Random());
}

void FlowerPotMech::FinishFlowerTransferProcess(Shelf::Slot& slot)
{
    slot.isReceiving = false;
    listeners.Notify(&IFlowerPotMechListener::OnFlowerTransferringFinished, slot);
    Shelf& shelf = *slot.parentShelf;
    // Only a landing that leaves a standing shelf complete goes on to the removal. Any other one
    // ends here and gives back the instability taken in KillPot.
    if (!shelf.IsComplete() || !IsStanding(shelf)) {
        _receiver.instability.Remove(*this);
        return;
    }
    // The instability is still held during this wait; the landing step gives it back.
    api->ScheduleAction(FLOWER_LANDING_DURATION,
                        [this, target = &shelf] { FinishFlowerLandingProcessAndStartShelfRemoval(*target); });
}

void FlowerPotMech::FinishFlowerLandingProcessAndStartShelfRemoval(Shelf& shelf)
{
    // A page switch may have removed it already (forced).
    if (IsStanding(shelf)) {
        const int duration = RemovalDuration(static_cast<int>(shelf.slots.size()));
        listeners.Notify(&IFlowerPotMechListener::OnFlowerShelfRemovalStarted, shelf, duration);
        // The shelf can be removed by force during this wait too, hence the second standing test
        // inside the action.
        api->ScheduleAction(duration + REMOVAL_DELAY, [this, target = &shelf] {
            if (IsStanding(*target))
                RemoveShelf(*target, false);
        });
    }
    _receiver.instability.Remove(*this);
}

bool FlowerPotMech::IsStanding(const Shelf& shelf) const
{
    // Compares addresses only, which works for a removed shelf as well, since _levelShelves still
    // owns it.
    return std::find(_shelves.begin(), _shelves.end(), &shelf) != _shelves.end();
}

void FlowerPotMech::RemoveShelf(Shelf& shelf, bool forced)
{
    // A shelf adds one to the goal however it goes, forced or not.
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    // The shelf has to be standing, as erasing the end iterator is undefined. Scheduled callers
    // ask IsStanding first, and UnoccupyCellTileSlot reaches a shelf through the cell links that
    // OnRemove clears.
    _shelves.erase(std::find(_shelves.begin(), _shelves.end(), &shelf));
    // The links are cut before the cells are reported unoccupied, so by then HasShelfAtCell no
    // longer finds this shelf there. The slots keep their cell pointers, which EnumerateOwnCells
    // needs below.
    shelf.OnRemove();
    listeners.Notify(&IFlowerPotMechListener::OnFlowerShelfRemoved, shelf, forced);
    const std::vector<BoardCell*> cells = shelf.EnumerateOwnCells();
    api->AddCellsLock(cells);
    api->OnCellTileSlotsUnoccupied(cells);
    api->RemoveCellsLock(cells);
}

void FlowerPotMech::UnoccupyCellTileSlot(BoardCell& targetCell)
{
    Shelf* shelf = targetCell.shelf;
    // With a main goal, a shelf that still lacks flowers stays; without one, it may go at any
    // fill.
    if (shelf && (!_mainGoal || shelf->IsComplete()))
        RemoveShelf(*shelf, true);
}

void FlowerPotMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    if (HasShelfAtCell(targetCell))
        hit.Stop();
}

bool FlowerPotMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                               const Match3Core::GridRect& currentPageArea,
                                                               const Match3Core::GridRect& nextPageArea)
{
    if (_receiver.AnyTileLeftBehindByPageSwitch(currentPageArea, nextPageArea))
        return false;
    // An empty slot that the switch would leave behind blocks it. If the page moves from rows 0 to
    // 8 to rows 5 to 13, an empty slot in row 3 refuses the switch and one in row 6 does not.
    // Slots without a cell are ignored.
    for (const Shelf* shelf : _shelves)
        for (const auto& slot : shelf->slots)
            if (slot->isEmpty && slot->cell && currentPageArea.HasCell(slot->cell->Pos())
                && !nextPageArea.HasCell(slot->cell->Pos()))
                return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> FlowerPotMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // Counts flowers where TryPostLoad set this up; otherwise the goal's own count of shelves is
    // given, or nothing when there is no goal.
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

BoardCell* FlowerPotMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    const Shelf* lacking = nullptr;
    for (const Shelf* shelf : _shelves) {
        if (shelf->GetEmptySlotCount() == 0)
            continue;
        // One hit can complete the goal only when a single slot is empty among all standing
        // shelves. Empty counts of 0, 1, 0 lead to a target cell; 1, 1 or a single 2 give null.
        if (lacking || shelf->GetEmptySlotCount() != 1)
            return nullptr;
        lacking = shelf;
    }
    return lacking ? _receiver.FirstStrongHitTargetCell(_hitMech) : nullptr;
}

void FlowerPotMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    for (const Shelf* shelf : _shelves)
        for (const auto& slot : shelf->slots)
            if (slot->cell && api->TestTileSlotIsVisible(*slot->cell)) {
                // One visible shelf slot is enough. Returning at once keeps the harvesting from
                // being marked again for further slots.
                MarkHarvesting(marker);
                return;
            }
}

bool FlowerPotMech::WillDamageHindranceOnStrongCellHit(BoardCell& targetCell)
{
    // The shelf itself does not count here: the cell has to hold a pot of this mech as its fixed
    // tile.
    return targetCell.fixedTile && targetCell.fixedTile->ParentMech() == this
           && dynamic_cast<PotTile*>(targetCell.fixedTile);
}

IMultiCellObject* FlowerPotMech::GetMultiCellObjectAtCell(BoardCell& cell)
{
    return cell.shelf;
}

void FlowerPotMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // An empty slot reports a layer of 1 and a taken one 0; a cell without a shelf adds nothing.
    if (const Shelf* shelf = cell.shelf)
        for (const auto& slot : shelf->slots)
            if (slot->cell == &cell)
                layers.push_back({Name(), slot->isEmpty ? 1 : 0});
}

bool FlowerPotMech::HasShelfAtCell(const BoardCell& cell) const
{
    return cell.shelf != nullptr;
}

} // namespace Norvellan::Match3
