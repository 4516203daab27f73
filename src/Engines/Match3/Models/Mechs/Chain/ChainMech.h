#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/TileShieldMech.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainElement.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Chain/IChainMechListener.h"

namespace Norvellan::Match3 {

// Chains: a chain binds its cell, not its tile. Tiles fall into and out of
// a chained cell as through any other, and the chain shields whichever tile
// stands there. A real strong hit takes a level (the one at level exactly 1
// removes it), and a match is sought again at the cell after every such hit.
class ChainMech final : public TileShieldMech<ChainElement, &BoardCellSavedFields::chainElement> {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Chain; }
    void Dispose() override
    {
        TileShieldMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int GOAL_PRIORITY = 5;
    static constexpr int MAX_ELEMENT_LEVEL = ChainMechDescriptor::MAX_ELEMENT_LEVEL;

    ChainMech() : TileShieldMech(GOAL_PRIORITY) {}

    Engine::Observers<IChainMechListener> listeners;

protected:
    void ReactOnRealHit(BoardCell& cell, ChainElement& chain) override;
    void DestroyElement(ChainElement& chain) override;
    void OnElementMoved(ChainElement& chain) override;
};

} // namespace Norvellan::Match3
