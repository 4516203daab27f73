#include "Engines/Match3/Models/Mechs/Chain/ChainMech.h"

#include "Engines/Match3/Models/Mechs/Chain/IChainMechListener.h"

namespace Norvellan::Match3 {

void ChainMech::ReactOnRealHit(BoardCell& cell, ChainElement& chain)
{
    if (chain.Level() == 1) {
        DestroyElement(chain);
    } else {
        chain.DecrementLevel();
        if (listener)
            listener->OnChainElementLevelChanged(chain);
        _elements.AddAccurateProgress(1);
    }
    RecheckMatchAtCell(cell);
}

void ChainMech::DestroyElement(ChainElement& chain)
{
    _elements.Remove(chain);
    if (listener)
        listener->OnChainElementDestroyed(chain);
    CountRemoved(chain);
}

void ChainMech::OnElementMoved(ChainElement& chain)
{
    if (listener)
        listener->OnChainElementMoved(chain);
}

} // namespace Norvellan::Match3
