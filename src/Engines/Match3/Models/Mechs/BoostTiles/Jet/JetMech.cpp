/*
 * Runs the jet booster for one round: it ties a record to each board cell, turns hits and triggers
 * into flights, and strikes the landing cell. A trigger fills pooled options,
 * CreateAndStartProcess turns them into a pooled process, and StartFlight gives the options back
 * before the flight begins. The flight reports through OnFlightLanded, and HandleOnWaveProcessDone
 * performs the strike. Load must come before TryPostLoad, as the markers take the board's enabled
 * cells through the api they got in Load.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetControllers.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/JetLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Match/Types/SquareMatchType.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"

namespace Norvellan::Match3 {

namespace {

using KeptLists = Match3Core::RoundKeptBuffers<JetMech, std::vector<JetCell>, std::vector<BoardCell*>>;

} // namespace

JetMech::JetMech() = default;
JetMech::~JetMech() = default;

void JetMech::Load(Match3Core::BaseLevel& level)
{
    Base::Load(level);
    // Both lists are filled or emptied afresh below, so whatever they hold after this call does
    // not carry over.
    KeptLists::Take(api, _jetCells, _markedCells);
    // Sized once here: the cells keep their addresses for the round.
    const auto& boardCells = api->BoardCells();
    _jetCells.assign(boardCells.size(), JetCell{});
    for (std::size_t i = 0; i < boardCells.size(); ++i)
        boardCells[i]->jetCell = &_jetCells[i];
    _markedCells.clear();
    // Each main marker loads its search marker too, so all four append to the one list.
    _goalAdvantageMarker.Load(*api, _markedCells);
    _hindranceRemovalMarker.Load(*api, _markedCells);
    const auto* levelMech = level.GetMech<JetLevelMech>(true);
    // Without a level mech the flight timing is left as it stands and no jet tile is placed.
    if (levelMech) {
        JetFlightProcess::SetupStaticVars(*api, levelMech->DurationCoef1(), levelMech->DurationCoef2(),
                                          levelMech->MaxTotalDuration1(), levelMech->MaxTotalDuration2());
        for (const Match3Core::GridCell& pos : levelMech->TilePoses)
            api->LoadTileInCell(CreateConcreteTile(), pos);
    }
    _isDoubleSpawn = false;
}

int JetMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    _goalAdvantageMarker.PostLoad();
    _hindranceRemovalMarker.PostLoad();
    return Base::TryPostLoad(level);
}

void JetMech::Dispose()
{
    Base::Dispose();
    // The cells point into _jetCells, so these pointers must go before the list is given away.
    if (api)
        for (BoardCell* cell : api->BoardCells())
            cell->jetCell = nullptr;
    KeptLists::Give(api, _jetCells, _markedCells);
    EndListeners(listeners);
}

void JetMech::ResetChoiceMarks()
{
    for (BoardCell* cell : _markedCells) {
        cell->jetCell->ResetChoice();
        // The flag must fall together with the list: a cell still flagged would not be listed at
        // its next mark, and the next reset would then miss it.
        cell->jetCell->listed = false;
    }
    _markedCells.clear();
}

bool JetMech::CanCreateBonusTileForMatch(const MatchType& matchType)
{
    return Match3Core::M3DownCast<const SquareMatchType>(&matchType) != nullptr;
}

Tile& JetMech::CreateTileForMatch(MatchDetectionData& /*data*/)
{
    return CreateTile();
}

HitMech& JetMech::GetHitMech() const
{
    auto* hits = Match3Core::M3DownCast<HitMech>(api->HitMech());
    // Throws where JetUtil merely skips its marking: a caller here gets a reference and needs no
    // null check.
    if (!hits)
        throw Match3Core::M3Exception(*this, "hit mech is not found!");
    return *hits;
}

void JetMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    if (hit.Strength() != HitStrength::Strong || hit.IsHypo() || !IsOwnTile(targetOwnTile))
        return;
    auto& tile = static_cast<JetTile&>(targetOwnTile);
    if (BoardCell* nearest = api->GetNearestToTileCell(tile))
        api->AddTemporaryCellLock(*nearest, HIT_TRIGGER_CELL_LOCK_TIME);
    // The epicentre is read from the tile here, and its fixed cell just below, while the tile has
    // not yet been killed.
    JetBoostEffectOptions& options = GetEffectOptions(tile.NearestGridCell());
    options.SetStartController(&JetStartControllerFactory::GetPlus());
    options.SetFinishController(&JetFinishControllerFactory::GetSingle());
    if (BoardCell* cell = tile.fixedCell)
        api->AddTemporaryCellLock(*cell, TRIGGER_CELL_LOCK_TIME);
    KillTile(tile);
    // CreateAndStartProcess copies this flag to the process. The debug trigger does not set it, as
    // no tile is spent there.
    options.SetEpicenterIncludedInProcess();
    TriggerBoostEffect(options);
}

void JetMech::TriggerEffectForDebug(BoardCell& startCell)
{
    api->AddTemporaryCellLock(startCell, HIT_TRIGGER_CELL_LOCK_TIME);
    JetBoostEffectOptions& options = GetEffectOptions(startCell.Pos());
    options.SetStartController(&JetStartControllerFactory::GetEmpty());
    options.SetFinishController(&JetFinishControllerFactory::GetSingle());
    api->AddTemporaryCellLock(startCell, TRIGGER_CELL_LOCK_TIME);
    TriggerBoostEffect(options);
}

void JetMech::TriggerEffect(JetBoostEffectOptions& effectOptions)
{
    // Options that arrive without controllers get the same pair as a jet fired by a hit.
    if (!effectOptions.StartController)
        effectOptions.SetStartController(&JetStartControllerFactory::GetPlus());
    if (!effectOptions.FinishController)
        effectOptions.SetFinishController(&JetFinishControllerFactory::GetSingle());
    // Taken before the options go back to the pool.
    const Match3Core::GridCell epicenter = effectOptions.EpicenterPos;
    CreateAndStartProcess(effectOptions);
    // The second jet leaves from the same cell but with the empty start controller instead of the
    // plus. The flag is not cleared here, so later triggers also launch two jets until the next
    // Load.
    if (_isDoubleSpawn) {
        JetBoostEffectOptions& second = GetEffectOptions(epicenter);
        second.SetStartController(&JetStartControllerFactory::GetEmpty());
        second.SetFinishController(&JetFinishControllerFactory::GetSingle());
        CreateAndStartProcess(second);
    }
}

void JetMech::CreateAndStartProcess(JetBoostEffectOptions& options)
{
    BoardCell* startCell = api->GetBoardCell(options.EpicenterPos);
    // No jet starts when the epicentre has no board cell, yet the options must still go back to
    // the pool. On the normal path StartFlight releases them.
    if (!startCell) {
        ReleaseEffectOptions(options);
        return;
    }
    JetFlightProcess& process = JetFlightProcess::GetInstance(*api);
    process.SetStartCell(*startCell);
    process.IncludeEpicenter = options.IncludeEpicenterInProcess;
    _processes.push_back(&process);
    OnStartNewProcess(process);
    // The fallback is needed here as well, since this method is public and can be reached without
    // TriggerEffect.
    IJetStartController& startController =
        options.StartController ? *options.StartController : JetStartControllerFactory::GetPlus();
    // Listeners hear of the launch before its hits start, and the process is already in _processes
    // by then.
    listeners.Notify(&IJetMechListener::OnJetLaunchHits, startController, *startCell);
    startController.StartLaunchHits(*this, process);
    StartFlight(process, options);
}

void JetMech::StartFlight(JetFlightProcess& process, JetBoostEffectOptions& options)
{
    IJetFinishController& finishController =
        options.FinishController ? *options.FinishController : JetFinishControllerFactory::GetSingle();
    // All that the flight needs is read out of the options first, because after the release they
    // may serve another trigger.
    IParquetCarryProcess* parent = options.ParentParquetCarryProcess;
    ReleaseEffectOptions(options);
    process.Start(*this, finishController, parent);
}

void JetMech::OnFlightLanded(JetFlightProcess& process)
{
    OnWaveProcessDone(process);
}

void JetMech::HandleOnWaveProcessDone(JetFlightProcess& process)
{
    listeners.Notify(&IJetMechListener::OnJetProcessEnd, process);
    // A flight without a destination strikes nothing, but listeners and the base still learn of
    // its end. The base comes last, after the final use of the process here.
    if (BoardCell* dest = process.DestCell()) {
        CellHitEventInvokeFromProcess(process, *dest);
        if (IJetFinishController* finish = process.FinishController())
            finish->PerformJetFinalEffect(*dest, *api);
    }
    Base::HandleOnWaveProcessDone(process);
}

} // namespace Norvellan::Match3
