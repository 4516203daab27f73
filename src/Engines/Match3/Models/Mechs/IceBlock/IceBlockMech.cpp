#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMech.h"

#include "Engines/Match3/Models/Mechs/IceBlock/IIceBlockMechListener.h"

namespace Norvellan::Match3 {

void IceBlockMech::ReactOnRealHit(BoardCell& cell, IceBlockElement& element)
{
    if (LowerElement(cell, element) && listener)
        listener->OnIceBlockElementLevelChanged(element);
}

void IceBlockMech::DestroyElement(IceBlockElement& element)
{
    BoardCell& cell = element.Cell();
    api->AddTemporaryCellLock(cell, DESTROY_LOCK_TIME);
    _elements.Remove(element);
    if (listener)
        listener->OnIceBlockElementDestroyed(element);
    CountRemoved(element);
    api->OnCellTileSlotUnoccupied(cell);
}

void IceBlockMech::OnElementMoved(IceBlockElement& element)
{
    if (listener)
        listener->OnIceBlockElementMoved(element);
}

} // namespace Norvellan::Match3
