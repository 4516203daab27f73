/*
 * Runs the aquariums of a round from loading to removal. A real hit on a fish food picks a target
 * aquarium, reserves a place in it and schedules the landing; the landing lowers the counter,
 * steps the goal and, at zero, starts a removal in two delayed steps. The level list owns the
 * aquarium objects until Dispose, while a second list of plain pointers holds those still
 * standing, in target order. Scheduled steps can therefore keep pointers to removed aquariums, but
 * must check that they still stand before removing them. The receiver's instability count is
 * raised at the send and lowered when that chain ends.
 */
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMechState.h"
#include "Engines/Match3/Models/Mechs/Aquarium/FishFoodTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Aquarium/IAquariumMechListener.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/AquariumLevelMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>
#include <cstdint>

namespace Norvellan::Match3 {

// The generation source holds no rules of its own: both its calls go to the mech, so generated
// fish food is created the same way as that placed by the level.
bool FishFoodTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& FishFoodTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource();
}

Aquarium::Aquarium(const AquariumLevelMech::Aquarium& levelAquarium, MechApi& api, int idx)
    : idx(idx), Rect(levelAquarium.Rect), Counter(levelAquarium.Counter), _groupId(levelAquarium.GroupId)
{
    // The bottom row and right column are exclusive: TopRow 3 and BottomRow 5 visit rows 3 and 4.
    // Positions without a board cell are skipped, so OccupiedCells may hold fewer than four. Each
    // cell keeps a plain pointer to this object, which must therefore not move in memory.
    for (int row = Rect.TopRow(); row < Rect.BottomRow(); ++row)
        for (int col = Rect.LeftCol(); col < Rect.RightCol(); ++col)
            if (BoardCell* cell = api.GetBoardCell({row, col})) {
                OccupiedCells.push_back(cell);
                cell->aquarium = this;
            }
}

void Aquarium::OnRemoved()
{
    for (BoardCell* cell : OccupiedCells)
        if (cell->aquarium == this)
            cell->aquarium = nullptr;
}

AquariumMech::AquariumMech() : _tileGenerationSource(std::make_unique<FishFoodTileGenerationSource>(*this))
{
}

// Defined here, where FishFoodTileGenerationSource is a complete type, because the unique_ptr
// member needs that to delete it.
AquariumMech::~AquariumMech() = default;

void AquariumMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    const auto& levelMech = level.GetMech<AquariumLevelMech>(Id());
    // Counters come from the level file: a sum past an int is a budget
    // without limit.
    std::int64_t counterSum = 0;
    for (const AquariumLevelMech::Aquarium& levelAquarium : levelMech.Aquariums) {
        // The index is the list size before insertion, so the first aquarium gets 0. When the
        // vector grows it moves the unique_ptrs and not the aquariums, so the plain pointers stay
        // valid.
        auto& aquarium = _levelAquariums.emplace_back(
            std::make_unique<Aquarium>(levelAquarium, *api, static_cast<int>(_levelAquariums.size())));
        _aquariums.push_back(aquarium.get());
        counterSum += levelAquarium.Counter;
    }
    // Orders the pointer list alone; the level list keeps its order, so idx still matches the
    // position there.
    ReceiverGroupOrder::Order(_aquariums, api->Random());
    // The receiver has to be loaded before the loop below, since CreateTile makes each placed fish
    // food through it.
    _receiver.Load(*api, levelMech.MaxFishFoodsOnBoard, Match3Core::M3Math::ClampToInt(counterSum));
    for (const Match3Core::GridCell& pos : levelMech.FishFoodPoses)
        api->LoadTileInCell(CreateTile(), pos);
}

int AquariumMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // Returns before anything is changed, so the call can be repeated once the tile generating
    // mechs are ready.
    if (!api->TestTileGeneratingMechsArePostLoaded())
        return LevelLoadingResultCode::NOT_READY;
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    // A level that already holds more fish food than its total is refused: total 5 with 6 created
    // fails, 6 with 6 passes.
    if (TileCreationProgress().TotalCount < TileCreationProgress().CurrentCount)
        return LevelLoadingResultCode::TOO_MANY_FISH_FOODS;
    // An aquarium starting at 0 is never chosen as a target, so no landing would ever start its
    // removal.
    if (std::any_of(_aquariums.begin(), _aquariums.end(),
                    [](const Aquarium* aquarium) { return aquarium->IsComplete(); }))
        return LevelLoadingResultCode::AQUARIUM_COMPLETE_ON_START;
    _receiver.PostLoad();
    return BaseApiMech::TryPostLoad(level);
}

void AquariumMech::Dispose()
{
    _receiver.Dispose();
    // The plain pointers go before their owners, so the list never holds pointers to deleted
    // aquariums.
    _aquariums.clear();
    _levelAquariums.clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> AquariumMech::CreateState()
{
    auto state = std::make_unique<AquariumMechState>();
    // One slot per aquarium of the level, removed ones too: a slot is keyed by idx.
    state->aquariumStatesByIdx.resize(_levelAquariums.size());
    return state;
}

void AquariumMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<AquariumMechState>(*this, state);
    _receiver.SaveState(typed.fishFoods, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    typed.aquariums = _aquariums;
    typed.aquariumStatesByIdx.resize(_levelAquariums.size());
    // Slots of removed aquariums are not written. Their old contents do no harm, because LoadState
    // reads only the slots of the aquariums listed in the state.
    for (const Aquarium* aquarium : _aquariums)
        aquarium->SaveState(typed.aquariumStatesByIdx[static_cast<std::size_t>(aquarium->idx)]);
}

void AquariumMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<AquariumMechState>(*this, state);
    _receiver.LoadState(typed.fishFoods, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    // Brings back the standing list with its target order. The pointers refer to objects in this
    // mech's level list, so a state is usable only while those objects exist.
    _aquariums = typed.aquariums;
    for (Aquarium* aquarium : _aquariums) {
        aquarium->LoadState(typed.aquariumStatesByIdx.at(static_cast<std::size_t>(aquarium->idx)));
        // Flights are not part of the aquarium's state. A count left over from before the load
        // would hold places for nothing: with Counter 3 and 3 still counted, the aquarium would
        // never be targeted again.
        aquarium->transferringFishFoodCount = 0;
    }
}

FishFoodTile& AquariumMech::CreateTile()
{
    return _receiver.CreateTile(this, false, false, 0);
}

bool AquariumMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    return _receiver.TestGenerationSourceIsEnabled(checkCreationAllowed, _mainGoal);
}

TileGenerationSource* AquariumMech::GetOwnTileGenerationSource(int /*ownTileVariantSubId*/)
{
    return _tileGenerationSource.get();
}

void AquariumMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    TileReceiverKit<FishFoodTile>::MarkOwnTileRemovalFromCell(marker, ownTile, _hitMech);
}

void AquariumMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    auto* fishFood = dynamic_cast<FishFoodTile*>(&targetOwnTile);
    // A hypothetical hit must leave the round as it is, so only a real one sends the fish food
    // off.
    if (fishFood && !hit.IsHypo())
        KillFishFood(*fishFood);
}

void AquariumMech::KillFishFood(FishFoodTile& fishFood)
{
    // Aquariums the player can see on the active page come first; the others are tried when none
    // there has a free place.
    Aquarium* target = GetNextTargetAquarium(true);
    if (!target)
        target = GetNextTargetAquarium(false);
    // No aquarium left to take it (they were removed by the progression in
    // a round without their goal): the fish food goes where it stands.
    if (target) {
        _receiver.instability.Add();
        // Reserves the place at once, so the next fish food hit during this flight counts it and
        // can go to another aquarium.
        ++target->transferringFishFoodCount;
        const int duration = GetFishFoodTransferDuration(fishFood, *target);
        listeners.Notify(&IAquariumMechListener::OnFishFoodTransferringStarted, fishFood, *target, duration);
        // The action keeps the id and not the tile, because the tile is killed below, before the
        // landing. The target pointer stays valid even if the aquarium is removed meanwhile.
        api->ScheduleAction(duration, [this, fishFoodId = fishFood.Id(), target] {
            FinishFishFoodTransferProcess(fishFoodId, *target);
        });
    }
    _receiver.KillSentTile(fishFood);
}

Aquarium* AquariumMech::GetNextTargetAquarium(bool onActivePageOnly) const
{
    for (Aquarium* aquarium : _aquariums) {
        // Flights count as already delivered: Counter 3 with 2 on the way has one place left, with
        // 3 it is skipped. Otherwise the counter could fall below zero.
        if (aquarium->IsComplete() || aquarium->transferringFishFoodCount >= aquarium->Counter)
            continue;
        if (!onActivePageOnly)
            return aquarium;
        // One cell on the active page is enough; the aquarium need not be wholly on it.
        for (const BoardCell* cell : aquarium->OccupiedCells)
            if (api->IsPosOnCurrentActivePage(cell->Pos()))
                return aquarium;
    }
    return nullptr;
}

int AquariumMech::GetFishFoodTransferDuration(FishFoodTile& fishFood, const Aquarium& targetAquarium)
{
    api->RefreshTilePos(fishFood);
    // Half a cell is added to reach the middle of the 2x2 block: with top row 4 the aim is 4.5, so
    // a fish food at row 2 has 2.5 rows to go. The position is refreshed first because it is read
    // here.
    const float dRow = static_cast<float>(targetAquarium.Rect.TopRow()) + 0.5f - fishFood.Pos().row;
    const float dCol = static_cast<float>(targetAquarium.Rect.LeftCol()) + 0.5f - fishFood.Pos().col;
    return ReceiverFlight::DirectionalDuration(dRow, dCol, api->Random()) + TRANSFERRING_EXTRA_DELAY;
}

void AquariumMech::FinishFishFoodTransferProcess(int fishFoodId, Aquarium& aquarium)
{
    // Both numbers drop together, which keeps the flights within the counter: 2 flights for
    // Counter 3 become 1 for 2. At Counter 0 no flight is left, so a single landing starts the
    // removal.
    --aquarium.transferringFishFoodCount;
    aquarium.DecrementCounter();
    if (!listeners.Empty()) {
        listeners.Notify(&IAquariumMechListener::OnAquariumCounterChanged, aquarium);
        listeners.Notify(&IAquariumMechListener::OnFishFoodTransferringFinished, fishFoodId, aquarium);
    }
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    // An unfinished aquarium ends the chain here. For a complete one the instability is kept until
    // the removal start step.
    if (!aquarium.IsComplete()) {
        _receiver.instability.Remove(*this);
        return;
    }
    api->ScheduleAction(REMOVAL_START_DELAY,
                        [this, target = &aquarium] { FinishFishFoodLandingProcessAndStartAquariumRemoval(*target); });
}

void AquariumMech::FinishFishFoodLandingProcessAndStartAquariumRemoval(Aquarium& aquarium)
{
    // A page switch may have removed it already (forced).
    if (IsStanding(aquarium)) {
        listeners.Notify(&IAquariumMechListener::OnAquariumRemovalStarted, aquarium);
        api->ScheduleAction(REMOVAL_DELAY, [this, target = &aquarium] {
            // Asked again because a forced removal can also happen during this second delay, and
            // RemoveAquarium needs an aquarium that is still in the list.
            if (IsStanding(*target))
                RemoveAquarium(*target, false);
        });
    }
    _receiver.instability.Remove(*this);
}

bool AquariumMech::IsStanding(const Aquarium& aquarium) const
{
    return std::find(_aquariums.begin(), _aquariums.end(), &aquarium) != _aquariums.end();
}

// The aquarium must be in the standing list, since erasing at the end iterator is undefined. The
// object itself stays in the level list, so scheduled steps and a later state load can still use
// it.
void AquariumMech::RemoveAquarium(Aquarium& aquarium, bool forced)
{
    _aquariums.erase(std::find(_aquariums.begin(), _aquariums.end(), &aquarium));
    // The cells let go of the aquarium before their slots are reported free, so lookups made from
    // then on no longer find it.
    aquarium.OnRemoved();
    listeners.Notify(&IAquariumMechListener::OnAquariumRemoved, aquarium, forced);
    api->AddCellsLock(aquarium.OccupiedCells);
    api->OnCellTileSlotsUnoccupied(aquarium.OccupiedCells);
    api->RemoveCellsLock(aquarium.OccupiedCells);
}

void AquariumMech::UnoccupyCellTileSlot(BoardCell& targetCell)
{
    Aquarium* aquarium = FindAquariumAtCell(targetCell);
    // With a main goal an unfinished aquarium stays, as it is still needed. A complete one waiting
    // out its removal delays goes at once, and without a main goal any aquarium does.
    if (aquarium && (!_mainGoal || aquarium->IsComplete()))
        RemoveAquarium(*aquarium, true);
}

bool AquariumMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                              const Match3Core::GridRect& currentPageArea,
                                                              const Match3Core::GridRect& nextPageArea)
{
    if (_receiver.AnyTileLeftBehindByPageSwitch(currentPageArea, nextPageArea))
        return false;
    for (const Aquarium* aquarium : _aquariums)
        if (!aquarium->IsComplete())
            for (const BoardCell* cell : aquarium->OccupiedCells)
                if (currentPageArea.HasCell(cell->Pos()) && !nextPageArea.HasCell(cell->Pos()))
                    return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> AquariumMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // Without a main goal there is no progress to report, which is told apart from a progress of
    // zero.
    if (_mainGoal)
        return _mainGoal->Progress;
    return std::nullopt;
}

BoardCell* AquariumMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    return _receiver.FirstStrongHitTargetCell(_hitMech);
}

void AquariumMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    // An aquarium is emptied by feeding it, so the marks go to harvesting and not to its own
    // cells. The first visible cell settles it, and the return keeps the marking from being
    // repeated.
    for (const Aquarium* aquarium : _aquariums)
        for (BoardCell* cell : aquarium->OccupiedCells)
            if (api->TestTileSlotIsVisible(*cell)) {
                MarkHarvesting(marker);
                return;
            }
}

bool AquariumMech::WillDamageHindranceOnStrongCellHit(BoardCell& targetCell)
{
    // What counts is a fish food of this mech standing in the cell; a strong hit on an aquarium's
    // own cell does no damage.
    return targetCell.fixedTile && targetCell.fixedTile->ParentMech() == this
           && dynamic_cast<FishFoodTile*>(targetCell.fixedTile);
}

void AquariumMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // The reported number still includes fish food on its way, as the counter drops only on
    // landing.
    if (const Aquarium* aquarium = FindAquariumAtCell(cell))
        layers.push_back({Name(), aquarium->Counter});
}

bool AquariumMech::HasAquariumAtCell(const BoardCell& cell) const
{
    return cell.aquarium != nullptr;
}

// The cell's own pointer answers directly, without a search: the constructor sets it and OnRemoved
// clears it.
Aquarium* AquariumMech::FindAquariumAtCell(const BoardCell& cell) const
{
    return cell.aquarium;
}

} // namespace Norvellan::Match3
