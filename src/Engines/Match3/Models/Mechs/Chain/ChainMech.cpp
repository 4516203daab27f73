/*
 * Applies real hits to chains and tells the view of level changes, removals and moves.
 */
#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"

#include "Engines/Match3/Models/Mechs/Chain/IChainMechListener.h"

namespace Norvellan::Match3 {

void ChainMech::ReactOnRealHit(BoardCell& cell, ChainElement& chain)
{
    // Levels below 1 are refused at import, so level 1 is the last one.
    if (DamageElement(chain) && !listeners.Empty())
        listeners.Notify(&IChainMechListener::OnChainElementLevelChanged, chain);
    // Runs whether the chain stayed or went, and takes the cell, not the chain, which may be gone
    // from the mech by now.
    RecheckMatchAtCell(cell);
}

void ChainMech::DestroyElement(ChainElement& chain)
{
    // The chain leaves the mech's elements first, so listeners no longer find it there; the object
    // itself is still used by the two calls below.
    _elements.Remove(chain);
    listeners.Notify(&IChainMechListener::OnChainElementDestroyed, chain);
    CountRemoved(chain);
}

void ChainMech::OnElementMoved(ChainElement& chain)
{
    listeners.Notify(&IChainMechListener::OnChainElementMoved, chain);
}

} // namespace Norvellan::Match3
