/*
 * Breaks, moves and lowers ice and reports each change to the shared listeners. Breaking goes
 * through DestroyElement, which the gravity hook also calls to clear a cell. The hooks that ask
 * which hits would open a route or passage all end in MarkIceHits.
 */
#include "Engines/Match3/Models/Mechs/Ice/IceMech.h"

#include "Engines/Match3/Models/Mechs/Ice/IIceMechListener.h"

namespace Norvellan::Match3 {

void IceMech::ReactOnRealHit(BoardCell& cell, IceElement& element)
{
    if (LowerElement(cell, element) && !listeners.Empty())
        listeners.Notify(&IIceMechListener::OnIceElementLevelChanged, element);
}

void IceMech::DestroyElement(IceElement& element)
{
    // Taken while the element still stands in the list, since the gravity call below needs the
    // cell after the removal.
    BoardCell& cell = element.Cell();
    _elements.Remove(element);
    listeners.Notify(&IIceMechListener::OnIceElementDestroyed, element);
    CountRemoved(element);
    // The frozen tile may fall, and tiles may fall past it, again.
    api->OnCellTileSlotUnoccupied(cell);
}

void IceMech::OnElementMoved(IceElement& element)
{
    listeners.Notify(&IIceMechListener::OnIceElementMoved, element);
}

void IceMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    if (IceElement* element = GetElementAtCell(targetCell))
        DestroyElement(*element);
}

void IceMech::MarkIceHits(IJetHitCellMarker& marker, BoardCell& cell)
{
    // Marks nothing without ice or without a hit mech.
    if (const IceElement* element = GetElementAtCell(cell); element && _hitMech)
        _hitMech->MarkJetHitCellsForCellHitReaction(marker, cell, *this, element->Level(), 0, 0);
}

void IceMech::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                      BoardCell& toCell, RouteLink::MovingType /*routeType*/)
{
    // Ice at either end closes a route, so both ends are marked.
    MarkIceHits(marker, fromCell);
    MarkIceHits(marker, toCell);
}

void IceMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell)
{
    MarkIceHits(marker, targetCell);
}

} // namespace Norvellan::Match3
