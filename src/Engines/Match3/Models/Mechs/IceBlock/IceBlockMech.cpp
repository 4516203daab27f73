/*
 * Lowers, destroys and moves ice blocks, telling the listeners after each change. A destroyed
 * block reports its tile slot free last, behind a timed lock.
 */
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"

#include "Engines/Match3/Models/Mechs/IceBlock/IIceBlockMechListener.h"

namespace Norvellan::Match3 {

void IceBlockMech::ReactOnRealHit(BoardCell& cell, IceBlockElement& element)
{
    if (LowerElement(cell, element) && !listeners.Empty())
        listeners.Notify(&IIceBlockMechListener::OnIceBlockElementLevelChanged, element);
}

void IceBlockMech::DestroyElement(IceBlockElement& element)
{
    BoardCell& cell = element.Cell();
    // The lock must be in place before the slot is reported free below, or tiles could enter at
    // once.
    api->AddTemporaryCellLock(cell, DESTROY_LOCK_TIME);
    _elements.Remove(element);
    listeners.Notify(&IIceBlockMechListener::OnIceBlockElementDestroyed, element);
    CountRemoved(element);
    api->OnCellTileSlotUnoccupied(cell);
}

void IceBlockMech::OnElementMoved(IceBlockElement& element)
{
    listeners.Notify(&IIceBlockMechListener::OnIceBlockElementMoved, element);
}

} // namespace Norvellan::Match3
