/*
 * Lowers popcorn on hits and turns a burst into a blow on the cells around it. A burst takes the
 * popcorn off the board at once, while its blow waits on the round's schedule. The blow sends one
 * wave through the cells and then the edges, between the parquet start and done events. A page
 * switch reaches the same burst without a hit.
 */
#include "Engines/Match3/Models/Mechs/Popcorn/PopcornMech.h"

#include "Engines/Match3/Models/Mechs/Popcorn/IPopcornMechListener.h"

namespace Norvellan::Match3 {

void PopcornMech::ReactOnRealHit(BoardCell& /*cell*/, Popcorn& popcorn)
{
    // Level-changed goes out only when DamageElement returns true; a burst is announced by
    // DestroyElement instead.
    if (DamageElement(popcorn) && !listeners.Empty())
        listeners.Notify(&IPopcornMechListener::OnPopcornLevelChanged, popcorn);
}

void PopcornMech::DestroyElement(Popcorn& popcorn)
{
    BoardCell& cell = popcorn.Cell();
    for (BoardCell* around : cell.EnumerateAroundCells(true, false))
        api->AddTemporaryCellLock(*around, BLOW_AREA_LOCK_TIME);
    // Removal comes before the two route and tile notices, so whoever asks this mech about the
    // cell again no longer finds popcorn there.
    _elements.Remove(popcorn);
    api->OnGravityRouteAffected(cell);
    api->OnFixTilesInCellAffected(cell);
    // The blow needs only the cell: the popcorn itself is gone by then.
    api->ScheduleAction(BLOW_DELAY, [this, &cell] { PerformPopcornBlow(cell); });
    CountRemoved(popcorn);
    listeners.Notify(&IPopcornMechListener::OnPopcornDestroyed, popcorn);
}

void PopcornMech::PerformPopcornBlow(BoardCell& popcornCell)
{
    // Leaving before the start event means its handlers never see a start without a done.
    if (!_hitMech)
        return;
    // Loaded before the start event and cleared after the done event, so handlers of all three
    // events can read OriginCell.
    _blowProcess.Load(popcornCell);
    _parquetCarryProcessStart.Raise(_blowProcess);
    // One wave with a single source id serves all the cells and edges of the blow.
    HitWaveHandle wave =
        HitWave::GetInstance(_hitMech->Pools(), HitStrength::Strong, 0, _hitMech->GenerateHitSourceId(), false, false);
    for (BoardCell* cell : popcornCell.EnumerateAroundCells(true, false)) {
        _hitMech->HitCell(*cell, *wave, nullptr);
        // A stop in one cell leaves the others to be hit.
        wave->UnStop();
        _cellHitMadeFromParquetCarryProcess.Raise(_blowProcess, *cell);
    }
    // The twelve edges inside the 3 x 3 area, where both cells are there.
    BoardCell* const centre = &popcornCell;
    BoardCell* const up = popcornCell.UpCell;
    BoardCell* const down = popcornCell.DownCell;
    BoardCell* const left = popcornCell.LeftCell;
    BoardCell* const right = popcornCell.RightCell;
    // Four edges join the centre to its sides; the other eight join a side to a corner, so each
    // corner comes up twice, up-left from up and from left. With up and left null in a board
    // corner, and no cells beyond the rim, four edges remain: centre-down, centre-right, down to
    // its right and right to its down.
    const std::pair<BoardCell*, BoardCell*> edges[] = {
        {centre, up},
        {centre, down},
        {centre, left},
        {centre, right},
        {up, up ? up->LeftCell : nullptr},
        {up, up ? up->RightCell : nullptr},
        {down, down ? down->LeftCell : nullptr},
        {down, down ? down->RightCell : nullptr},
        {left, left ? left->UpCell : nullptr},
        {left, left ? left->DownCell : nullptr},
        {right, right ? right->UpCell : nullptr},
        {right, right ? right->DownCell : nullptr},
    };
    for (const auto& [fromCell, toCell] : edges)
        if (fromCell && toCell && fromCell->IsEnabled() && toCell->IsEnabled())
            _hitMech->HitCellEdge(*fromCell, *toCell, *wave, 0, nullptr);
    wave.reset();
    _parquetCarryProcessDone.Raise(_blowProcess);
    _blowProcess.Clear();
}

void PopcornMech::OnElementMoved(Popcorn& popcorn)
{
    listeners.Notify(&IPopcornMechListener::OnPopcornMoved, popcorn);
}

void PopcornMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    // Popcorn of any level goes in one step here, so level 3 bursts without passing 2 and 1; a
    // cell without popcorn is left alone.
    if (Popcorn* popcorn = GetPopcornAtCell(targetCell))
        DestroyElement(*popcorn);
}

void PopcornMech::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                          BoardCell& toCell, RouteLink::MovingType /*routeType*/)
{
    // Both ends are marked because popcorn at either one closes the route in AllowsGravityRoute.
    _elements.MarkVisibleElementAt(marker, *api, *this, toCell);
    _elements.MarkVisibleElementAt(marker, *api, *this, fromCell);
}

} // namespace Norvellan::Match3
