/*
 * Moves the round's kites and kite generators on in passes, each run once a turn has been spent
 * and the board is at rest. OnTurnSpend or ReactOnSystemStabilization starts PerformActions, which
 * lifts kites first and then lets the page's generators charge or make a kite. Rises, births and
 * charges each take a unit of instability that a scheduled callback gives back; rises and births
 * also lock their cells meanwhile. _tileCreationProgress and _chargedGeneratorCount together limit
 * how many kites may still come. Load has to run before TryPostLoad, which sets the kite total and
 * the generators' colours.
 */
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Generator/Generator.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteLiftAffectMech.h"
#include "Engines/Match3/Models/Mechs/Kite/IKiteMechListener.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMechState.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Kite/Levels/KiteLevelMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>
#include <limits>

namespace Norvellan::Match3 {

Tile& KiteTileGenerationSource::CreateTile()
{
    return CreateKite();
}

// Goes through the mech's CreateTile, so each call registers the kite and uses up one of those
// still allowed.
KiteTile& KiteTileGenerationSource::CreateKite()
{
    return _mech.GetTileForGenerationSource(_colorId);
}

KiteMech::KiteMech() : _activePageTileCountBalanceHelper(std::make_unique<ActivePageTileCountBalanceHelper>(*this))
{
    // One source per engine colour, built before a level is loaded and kept by Dispose, so the
    // generators' raw pointers to them hold for as long as the generators live.
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        _tileGenerationSourcesByColorId[colorId] = std::make_unique<KiteTileGenerationSource>(*this, colorId);
}

// Defined here because the header only forward declares KiteTileGenerationSource, and unique_ptr
// needs the full type to delete it.
KiteMech::~KiteMech() = default;

void KiteMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    // The goal, hit and input mechs may be absent from a level, so code that calls them tests the
    // pointer first.
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _inputMech = api->FindMech<InputMech>();
    _liftAffectMechs = api->GetMechsOfType<IKiteLiftAffectMech>();
    _gravityMovingTemporaryAffectMechs = api->GetMechsOfType<IGravityMovingTemporaryAffectMech>();

    const auto& levelMech = level.GetMech<KiteLevelMech>(Id());
    // The total stays 0 until TryPostLoad knows the goal; the current count rises with each level
    // kite created below.
    _tileCreationProgress.Load(0, 0, false);
    // A MaxKitesOnBoard of 0 or less means no limit, passed on as the largest int.
    _activePageTileCountBalanceHelper->Load(
        *api, levelMech.MaxKitesOnBoard < 1 ? std::numeric_limits<int>::max() : levelMech.MaxKitesOnBoard);
    for (const KiteLevelMech::Kite& kite : levelMech.Kites)
        api->LoadTileInCell(CreateTile(kite.ColorId.has_value(), kite.ColorId.value_or(0)), kite.Pos);
    for (const Match3Core::GridCell& pos : levelMech.GeneratorPoses) {
        BoardCell* cell = api->GetBoardCell(pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "kite generator " + pos.ToString() + " is off the board!", {}, 2);
        // The size before the push is the new index, so Idx() equals the position in _generators.
        // PerformGeneratorsActions relies on that.
        _generators.push_back(std::make_unique<KiteGenerator>(*cell, api->Random(), levelMech.GenerationProbability,
                                                              static_cast<int>(_generators.size())));
        _generatorIndexes.push_back(0);
    }
}

int KiteMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // The colours used below come from the generator mech, so this has to wait for it. The test
    // must stay ahead of the changes that follow: running them twice would shift the total again
    // and add each variant a second time.
    if (!api->TestTileGeneratingMechsArePostLoaded())
        return 1;
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    if (!_mainGoal)
        return LevelLoadingResultCode::KITE_GOAL_NOT_FOUND;
    if (_mainGoal->Progress.TotalCount < _tileCreationProgress.CurrentCount)
        return LevelLoadingResultCode::TOO_MANY_KITES;
    if (_generators.empty())
        return LevelLoadingResultCode::KITE_GENERATOR_REQUIRED;
    // From 0 the total becomes the goal's. With a goal of 10 and 3 kites in the level, progress
    // stands at 3 of 10 and seven more may be made.
    _tileCreationProgress.ShiftTotalCount(_mainGoal->Progress.TotalCount);
    _activePageTileCountBalanceHelper->PostLoad(_kites);

    const auto* generatorMech = api->FindMech<GeneratorMech>();
    // A named empty list, so that colorIds has something to refer to when the level has no
    // generator mech.
    const std::vector<int> noColors;
    const std::vector<int>& colorIds = generatorMech ? generatorMech->GeneratableColorIds() : noColors;
    // Without a colour a kite generator would fail its first draw mid-round.
    if (colorIds.empty())
        throw Match3Core::M3Exception(*this, "kite generators need the level's generatable colours, and it has none!",
                                      {}, 2);
    // Equal weights give each colour the same chance: with four colours, one in four. The draw
    // only matters for a kite born without a tile whose colour it can take over.
    for (const int colorId : colorIds) {
        const auto found = _tileGenerationSourcesByColorId.find(colorId);
        if (found == _tileGenerationSourcesByColorId.end())
            throw Match3Core::M3Exception(*this, "generatable colour " + std::to_string(colorId) + " has no kites!", {}, 2);
        for (const auto& generator : _generators)
            generator->AddVariant(*found->second, 1.0f);
    }
    // The tile generators never make kites: one whose every variant is a kite
    // would fail its first pick mid-round.
    if (generatorMech)
        for (const auto& generator : generatorMech->Generators()) {
            const auto& variants = generator->Variants();
            // all_of is true for an empty list, so that case is excluded first. One variant that
            // is not a kite is enough to pass.
            const bool onlyKites = !variants.empty() && std::all_of(variants.begin(), variants.end(), [](const auto& variant) {
                return dynamic_cast<KiteTileGenerationSource*>(variant.tileSource) != nullptr;
            });
            if (onlyKites)
                throw Match3Core::M3Exception(*this,
                                              "tile generator " + generator->Layout.Pos.ToString()
                                                  + " makes only kites, which come from kite generators alone!",
                                              {}, 2);
        }
    return 0;
}

// Processes return to the round's pool only while api is there to reach it; without it, clearing
// the list destroys them. The creation count is left alone here, as the next Load resets it.
void KiteMech::Dispose()
{
    for (auto& process : _activeSwapProcesses) {
        process->Clear();
        if (api)
            SwapProcesses().ReleaseItem(std::move(process));
    }
    _activeSwapProcesses.clear();
    _kites.clear();
    _generators.clear();
    _generatorIndexes.clear();
    _activePageTileCountBalanceHelper = std::make_unique<ActivePageTileCountBalanceHelper>(*this);
    _liftAffectMechs.clear();
    _gravityMovingTemporaryAffectMechs.clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    _inputMech = nullptr;
    _mainGoal = nullptr;
    _instability.Reset();
    _actionsScheduled = false;
    _chargedGeneratorCount = 0;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> KiteMech::CreateState()
{
    return std::make_unique<KiteMechState>(_generators.size());
}

void KiteMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<KiteMechState>(*this, state);
    Match3Core::StateTool::SaveTileCollection(_kites, typed.kites);
    _tileCreationProgress.SaveState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->SaveState(typed.activePageTileCountBalanceHelper);
    typed.generatorIsChargedValuesByIdx.assign(_generators.size(), false);
    for (const auto& generator : _generators)
        typed.generatorIsChargedValuesByIdx[static_cast<std::size_t>(generator->Idx())] = generator->IsCharged();
    // Saved apart from the flags because the two can differ: while a kite is being born its
    // generator is no longer charged but is still counted.
    typed.chargedGeneratorCount = _chargedGeneratorCount;
}

void KiteMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<KiteMechState>(*this, state);
    // Compared before anything is overwritten, so a mismatch leaves the kites, counts and flags as
    // they were.
    if (typed.generatorIsChargedValuesByIdx.size() != _generators.size())
        throw Match3Core::M3Exception(*this, "kite generator count differs from the saved state");
    Match3Core::StateTool::LoadTileCollection<KiteTile>(_kites, typed.kites);
    _tileCreationProgress.LoadState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->LoadState(typed.activePageTileCountBalanceHelper);
    for (const auto& generator : _generators)
        generator->SetCharged(typed.generatorIsChargedValuesByIdx[static_cast<std::size_t>(generator->Idx())]);
    _chargedGeneratorCount = typed.chargedGeneratorCount;
}

// Level kites, the colour sources and the generators all come through here, which keeps the
// creation count and _kites in step. Placing the kite is left to the caller.
KiteTile& KiteMech::CreateTile(bool hasColor, int colorId)
{
    _tileCreationProgress.Increment(1);
    auto& pool = api->RoundShared<KiteTilePool>(TILE_POOL_SIZE);
    KiteTile& kite = api->CreateTile<KiteTile>(this, pool, true, hasColor, colorId);
    _kites.push_back(&kite);
    return kite;
}

KiteMech::SwapProcessPool& KiteMech::SwapProcesses() const
{
    return api->RoundShared<SwapProcessPool>(SWAP_PROCESS_POOL_SIZE);
}

TileGenerationSource* KiteMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    const auto found = _tileGenerationSourcesByColorId.find(ownTileVariantSubId);
    return found == _tileGenerationSourcesByColorId.end() ? nullptr : found->second.get();
}

// A kite that stands in no cell marks nothing.
void KiteMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    if (ownTile.fixedCell && _hitMech)
        _hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, 1, 0, 0);
}

void KiteMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    // A hypothetical hit only asks what would happen and must change nothing; a weak one leaves
    // the kite in place. The owner test is also what the cast below rests on.
    if (hit.IsHypo() || hit.Strength() == HitStrength::Weak || !IsOwnKite(&targetOwnTile))
        return;
    DestroyKite(static_cast<KiteTile&>(targetOwnTile));
}

// The cell is read and locked before the kill, while the kite still stands in it. Unlike a kite
// lost off the top, a collected one adds a goal step and leaves the creation total unchanged.
void KiteMech::DestroyKite(KiteTile& kite)
{
    if (BoardCell* cell = kite.fixedCell)
        api->AddTemporaryCellLock(*cell, KILL_CELL_LOCK_TIME);
    api->KillTile(kite, false);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

// Also empties the tile's place in a running rise, so that OnLiftUpProcessFinished meets null and
// not a tile that is already gone. The rise itself goes on for the tile that is left. The search
// ends at the first match, because a rise takes only tiles fixed in a cell and unfixes them, so a
// second rise cannot take the same one.
void KiteMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (IsOwnKite(&tileToKill))
        OwnTiles::Forget(_kites, tileToKill);
    for (auto& process : _activeSwapProcesses)
        if (process->ToTile == &tileToKill) {
            process->ClearToTile();
            listeners.Notify(&IKiteMechListener::OnKiteSwapProcessToTileLost, *process);
            return;
        }
    for (auto& process : _activeSwapProcesses)
        if (process->FromKite == &tileToKill) {
            process->ClearFromKite();
            listeners.Notify(&IKiteMechListener::OnKiteSwapProcessFromKiteLost, *process);
            return;
        }
}

void KiteMech::ReactOnProgressionPageChanged()
{
    _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_kites);
}

// The tile is passed on without a test here for being a kite, and the same goes for one that
// leaves.
void KiteMech::OnTileEnteredActivePage(Tile& enteredTile)
{
    _activePageTileCountBalanceHelper->OnTileEnteredActivePage(enteredTile);
}

void KiteMech::OnTileLeftActivePage(Tile& leftTile)
{
    _activePageTileCountBalanceHelper->OnTileLeftActivePage(leftTile);
}

bool KiteMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                          const Match3Core::GridRect& currentPageArea,
                                                          const Match3Core::GridRect& nextPageArea)
{
    if (OwnTiles::AnyLeftBehindByPageSwitch(_kites, currentPageArea, nextPageArea)
        || !api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea))
        return false;
    // Off the page a charged generator gets no turn to make its kite, yet stays in
    // _chargedGeneratorCount. With rows 0 to 8 now and 5 to 13 next, a charged one in row 2 holds
    // the switch back, one in row 6 does not.
    for (const auto& generator : _generators) {
        const Match3Core::GridCell& pos = generator->Cell()->Pos();
        if (generator->IsCharged() && currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos))
            return false;
    }
    // The next page needs a generator of its own, charged or not, or no new kite could be born
    // there.
    return std::any_of(_generators.begin(), _generators.end(),
                       [&](const auto& generator) { return nextPageArea.HasCell(generator->Cell()->Pos()); });
}

std::optional<Match3Core::M3CountRelation> KiteMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

void KiteMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    for (KiteTile* kite : _kites)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *kite, 1);
    api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
}

BoardCell* KiteMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    return OwnTiles::FirstStrongHitTargetCell(_kites, _hitMech, *this);
}

// Turns are noted, not counted: two spent before the board rests lead to one pass.
void KiteMech::OnTurnSpend()
{
    _actionsScheduled = true;
    if (api->AreAllMechIsStable())
        PerformActions();
}

// The board can also come to rest without a new turn, for instance after this mech's own rises.
// The flag keeps the kites from moving again then.
void KiteMech::ReactOnSystemStabilization()
{
    if (_actionsScheduled)
        PerformActions();
}

void KiteMech::PerformActions()
{
    // Cleared before anything else, so the stabilization that follows this pass cannot start
    // another, and nothing stays pending when the goals are complete.
    _actionsScheduled = false;
    // In magic time every goal is complete: kites and generators rest.
    if (_goalMech && _goalMech->TestAllRoundGoalsCompleted())
        return;
    // Held for the whole pass, so the element cannot turn stable between two steps. With two rises
    // and one charge the count climbs to 4, drops to 3 at the end of this method and reaches 0
    // once the three callbacks have run.
    AddInstability();
    const Match3Core::GridRect area = api->ProgressionMech() ? api->ProgressionMech()->CurrentPageArea() : api->BoardArea();
    // From the top row down, so a kite that rose is not visited again and a
    // kite under another waits for it.
    for (int row = area.TopRow(); row < area.BottomRow(); ++row)
        for (int col = area.LeftCol(); col < area.RightCol(); ++col)
            if (BoardCell* cell = api->GetBoardCell({row, col}); cell && IsOwnKite(cell->fixedTile))
                TryLiftKiteFromCell(*cell, static_cast<KiteTile&>(*cell->fixedTile));
    // Runs after the lifting, so the generators test their cells with the locks of the new rises
    // already in place.
    PerformGeneratorsActions();
    RemoveInstability();
}

// With no such mechs the answer is yes. Generators ask this too, giving their own cell as both
// ends.
bool KiteMech::LiftAffectMechsAllow(BoardCell& fromCell, BoardCell& toCell) const
{
    return std::all_of(_liftAffectMechs.begin(), _liftAffectMechs.end(),
                       [&](IKiteLiftAffectMech* mech) { return mech->AllowsKiteLifting(fromCell, toCell); });
}

// Ends in one of three ways: the kite swaps with the tile above, stays, or leaves the board.
// Leaving is only for a kite with no enabled cell above; one that is merely blocked stays and is
// tried again in the next pass.
void KiteMech::TryLiftKiteFromCell(BoardCell& fromCell, KiteTile& kite)
{
    BoardCell* target = fromCell.UpCell;
    bool portalMode = false;
    // A portal edge takes precedence over UpCell, even where an ordinary cell lies above. If the
    // board has no cell at the position behind it, target becomes null and the kite is treated
    // like one at the top.
    if (PortalMech* portalMech = api->PortalMech())
        if (const auto behind = portalMech->GetPosBehindPortalEdge(fromCell.Pos().GetEdge(Match3Core::GridDir::UP))) {
            target = api->GetBoardCell(*behind);
            portalMode = true;
        }

    if (target && target->IsEnabled()) {
        Tile* targetTile = target->fixedTile;
        // A rise is an exchange, so an empty cell above holds the kite back just as a lock or
        // another kite does. Take kites in rows 1 and 2 under a simple tile in row 0: the upper
        // one starts to rise, and the lower one finds no fixed tile in row 1 and waits.
        const bool stays = !targetTile || IsOwnKite(targetTile) || targetTile->movingLockCount > 0
            || fromCell.tileFixLockCount > 0 || fromCell.tileMovingLockCount > 0 || target->tileFixLockCount > 0
            || target->tileMovingLockCount > 0 || kite.movingLockCount > 0 || api->TestCellTileSlotOccupied(*target)
            || std::any_of(_gravityMovingTemporaryAffectMechs.begin(), _gravityMovingTemporaryAffectMechs.end(),
                           [&](IGravityMovingTemporaryAffectMech* mech) {
                               return mech->BlocksGravityMovingTemporary(kite, fromCell, *target);
                           })
            || !LiftAffectMechsAllow(fromCell, *target);
        if (!stays)
            LiftUpKite(kite, *target, portalMode);
        return;
    }

    // There is no target cell to name here, so the mechs are asked with the starting cell alone.
    const bool allowed = std::all_of(_liftAffectMechs.begin(), _liftAffectMechs.end(),
                                     [&](IKiteLiftAffectMech* mech) { return mech->AllowsKiteLifting(fromCell); });
    if (!allowed)
        return;
    listeners.Notify(&IKiteMechListener::OnKiteStartedBoardLeaving, kite);
    api->AddTemporaryCellLock(fromCell, LEAVE_CELL_LOCK_TIME);
    // A kite lost off the top does not count for the goal; one more may come.
    _tileCreationProgress.ShiftTotalCount(1);
    api->KillTile(kite, true);
}

// The process joins _activeSwapProcesses before the tiles are announced as moving and unfixed, so
// any query made during those calls already finds both cells and tiles taken. The caller has made
// sure that toCell holds a tile.
void KiteMech::LiftUpKite(KiteTile& kite, BoardCell& toCell, bool portalMode)
{
    BoardCell& fromCell = *kite.fixedCell;
    AddInstability();
    api->AddCellLock(fromCell);
    api->AddCellLock(toCell);
    std::unique_ptr<KiteSwapProcess> process = SwapProcesses().GetItem();
    process->Load(&fromCell, &toCell, &kite, toCell.fixedTile, api->LevelRoundPassedTime(), portalMode);
    // Moving the unique_ptr into the list does not move the process itself, so this address stays
    // good, and the callback finds its entry by it.
    KiteSwapProcess* started = process.get();
    _activeSwapProcesses.push_back(std::move(process));

    api->OnTileMovingStart(kite, &toCell, &fromCell);
    api->UnfixTileFromCell(kite, false);
    // Read from the process and not from toCell, because OnBeforeTileKill clears it there if the
    // tile was killed during the calls above.
    if (Tile* toTile = started->ToTile) {
        api->OnTileMovingStart(*toTile, &fromCell, &toCell);
        api->UnfixTileFromCell(*toTile, false);
    }
    listeners.Notify(&IKiteMechListener::OnKiteSwapProcessStarted, *started);
    api->ScheduleAction(ACTION_DURATION, [this, started] { OnLiftUpProcessFinished(*started); });
}

void KiteMech::OnLiftUpProcessFinished(KiteSwapProcess& process)
{
    const auto found = std::find_if(_activeSwapProcesses.begin(), _activeSwapProcesses.end(),
                                    [&](const auto& active) { return active.get() == &process; });
    if (found == _activeSwapProcesses.end())
        throw Match3Core::M3Exception(*this, "kite rise is not active!");
    // Ownership leaves the list first, but the process is still filled when the listeners hear of
    // it. Cells and tiles are copied out before Clear, because once released the object belongs to
    // the pool and may serve another rise.
    std::unique_ptr<KiteSwapProcess> owned = std::move(*found);
    _activeSwapProcesses.erase(found);
    listeners.Notify(&IKiteMechListener::OnKiteSwapProcessFinished, process);
    BoardCell& fromCell = *process.FromCell;
    BoardCell& toCell = *process.ToCell;
    KiteTile* kite = process.FromKite;
    Tile* toTile = process.ToTile;
    process.Clear();
    SwapProcesses().ReleaseItem(std::move(owned));

    // Either tile may be null after a kill on the way. The other one still settles in its new
    // cell, and the cell meant for the lost one gets no tile here.
    if (kite) {
        kite->Move(toCell.Pos());
        api->OnTileMovingFinish(*kite, &toCell, &fromCell);
        api->FixTileInCell(*kite, toCell, false);
    }
    if (toTile) {
        toTile->Move(fromCell.Pos());
        api->OnTileMovingFinish(*toTile, &fromCell, &toCell);
        api->FixTileInCell(*toTile, fromCell, false);
    }
    // The locks go only after both tiles are fixed, so nothing else can take the cells in between.
    // Instability goes last, since dropping it may turn the element stable.
    api->RemoveCellLock(toCell);
    api->RemoveCellLock(fromCell);
    RemoveInstability();
}

// Packs the indexes of the generators on the page into the front of _generatorIndexes and reads
// only that part. With four generators of which 1 and 2 are on the page, slots 0 and 1 hold them
// in random order, while slots 2 and 3 keep stale values. A generator does one thing per pass, so
// one charged now makes its kite in a later pass at the earliest.
void KiteMech::PerformGeneratorsActions()
{
    int count = 0;
    for (const auto& generator : _generators)
        if (api->ActivePageBoardCells().Contains(generator->Cell()))
            _generatorIndexes[static_cast<std::size_t>(count++)] = generator->Idx();
    // The order matters when fewer kites are left than there are generators to charge: unshuffled,
    // those first in the level would get them.
    api->Random().ShuffleListRange(_generatorIndexes, count);
    for (int i = 0; i < count; ++i) {
        KiteGenerator& generator = *_generators[static_cast<std::size_t>(_generatorIndexes[static_cast<std::size_t>(i)])];
        if (generator.IsCharged())
            TryGenerateFromChargedGenerator(generator);
        else
            TryChargeGenerator(generator);
    }
}

// The cell must be empty or hold an unlocked simple tile, which the kite will replace. It is asked
// both before charging and before making the kite, as the cell may change between the two turns.
bool KiteMech::TestActiveGeneratorIsGoodForGeneration(const KiteGenerator& generator)
{
    BoardCell& cell = *generator.Cell();
    if (const Tile* tile = cell.fixedTile) {
        const auto* parentMech = tile->ParentMech();
        if (!parentMech || parentMech->Id() != MechId::SIMPLE_TILE || tile->movingLockCount > 0 || tile->hitLockCount > 0)
            return false;
    }
    return cell.tileFixLockCount < 1 && cell.tileMovingLockCount < 1 && api->AllowsFixTilesInCell(cell, false, true)
        && LiftAffectMechsAllow(cell, cell);
}

// The limit adds charged generators to kites already created. With a total of 10, 8 created and 2
// charged, nothing more charges; when a kite flies off the top the total becomes 11, and 10 of 11
// leaves room for one.
void KiteMech::TryChargeGenerator(KiteGenerator& generator)
{
    // A charged generator counts as making a kite until its kite is fixed.
    if (_chargedGeneratorCount + _tileCreationProgress.CurrentCount >= _tileCreationProgress.TotalCount)
        return;
    // The limit of kites on the page counts charged generators as well, since each of them will
    // add a kite.
    if (_activePageTileCountBalanceHelper->IsCompleteWithAddition(_chargedGeneratorCount))
        return;
    // The draw comes before the cell test and is used up even if that test fails. Swapping the two
    // would change the sequence of random numbers for everything that draws after it.
    if (!api->Random().GetBool(generator.GenProbability()))
        return;
    if (!TestActiveGeneratorIsGoodForGeneration(generator))
        return;
    AddInstability();
    generator.SetCharged(true);
    ++_chargedGeneratorCount;
    listeners.Notify(&IKiteMechListener::OnKiteGeneratorCharged, generator);
    api->ScheduleAction(ACTION_DURATION, [this] { RemoveInstability(); });
}

// A generator whose cell does not fit now keeps its charge and tries again in a later pass.
void KiteMech::TryGenerateFromChargedGenerator(KiteGenerator& generator)
{
    if (!TestActiveGeneratorIsGoodForGeneration(generator))
        return;
    BoardCell& cell = *generator.Cell();
    generator.SetCharged(false);
    listeners.Notify(&IKiteMechListener::OnKiteGeneratorUncharged, generator);
    AddInstability();
    // Locked before the old tile is killed, so the emptied cell is not filled before the kite is
    // fixed there.
    api->AddCellLock(cell);
    int colorId = 0;
    if (Tile* tile = cell.fixedTile) {
        // The kite takes over the colour of the tile it replaces, read before the kill. Colour 0
        // stands for none, and the generator then draws one by weight, as it does for an empty
        // cell.
        colorId = tile->ColorId();
        api->KillTile(*tile, false);
    }
    KiteTile& kite = colorId != 0 ? CreateTile(true, colorId) : generator.GenerateKite();
    kite.Move(cell.Pos());
    api->AddTileOnBoard(kite);
    listeners.Notify(&IKiteMechListener::OnKiteBornStarted, kite, cell);
    KiteGenerator* born = &generator;
    KiteTile* bornKite = &kite;
    // The id is copied now because the pointer alone cannot show later whether the kite was killed
    // and its object reused.
    const int kiteId = kite.Id();
    api->ScheduleAction(ACTION_DURATION,
                        [this, born, bornKite, kiteId] { OnGenerationProcessFinished(*born, *bornKite, kiteId); });
}

// The count, the cell lock and the instability are given back whether or not the kite survived;
// only the fixing depends on it. This is where the generator stops counting as charged, though its
// flag was cleared when the birth began.
void KiteMech::OnGenerationProcessFinished(KiteGenerator& generator, KiteTile& kite, int kiteId)
{
    BoardCell& cell = *generator.Cell();
    listeners.Notify(&IKiteMechListener::OnKiteBornFinished, kite, cell);
    --_chargedGeneratorCount;
    // A kite killed before it settled is back in its pool: nothing to fix.
    if (kite.Id() == kiteId)
        api->FixTileInCell(kite, cell, false);
    api->RemoveCellLock(cell);
    RemoveInstability();
}

bool KiteMech::AllowsTileSpawnOrReplaceAtCell(BoardCell& cell)
{
    return !IsCellInActiveRise(cell);
}

bool KiteMech::IsTileInActiveRise(const Tile& tile) const
{
    return std::any_of(_activeSwapProcesses.begin(), _activeSwapProcesses.end(), [&](const auto& process) {
        return process->FromKite == &tile || process->ToTile == &tile;
    });
}

// Both ends of a rise count until it finishes, even if one of its tiles was lost on the way,
// because the process keeps its cells.
bool KiteMech::IsCellInActiveRise(const BoardCell& cell) const
{
    return std::any_of(_activeSwapProcesses.begin(), _activeSwapProcesses.end(), [&](const auto& process) {
        return process->FromCell == &cell || process->ToCell == &cell;
    });
}

// The player waits for kites: every unit of instability holds an input lock.
void KiteMech::AddInstability()
{
    _instability.Add([this] {
        // Without an input mech the units are still counted, so stability works the same and only
        // the lock is left out.
        if (_inputMech)
            _inputMech->AddLockCount();
    });
}

void KiteMech::RemoveInstability()
{
    _instability.Remove(*this, [this] {
        if (_inputMech)
            _inputMech->RemoveLockCount();
    });
}

// A generator's cell, 1 while the generator is charged.
void KiteMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // A cell without a generator adds no layer, which keeps it distinct from a generator at 0.
    for (const auto& generator : _generators)
        if (generator->Cell() == &cell)
            layers.push_back({Name(), generator->IsCharged() ? 1 : 0});
}

} // namespace Norvellan::Match3
