#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/TileSlotBlockerMech.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IIceBlockMechListener.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockElement.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockMechDescriptor.h"

namespace Norvellan::Match3 {

// Ice blocks: a block fills its cell's tile slot, so the engine keeps tiles
// out of the cell while it stands. Only real strong hits lower it; a broken
// block locks its cell for a while before tiles may enter.
class IceBlockMech final : public TileSlotBlockerMech<IceBlockElement, &BoardCellSavedFields::iceBlockElement> {
public:
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::IceBlock; }
    void Dispose() override
    {
        TileSlotBlockerMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int GOAL_PRIORITY = 5;
    static constexpr int MAX_ELEMENT_LEVEL = IceBlockMechDescriptor::MAX_ELEMENT_LEVEL;
    static constexpr int DESTROY_LOCK_TIME = 400;

    IceBlockMech() : TileSlotBlockerMech(GOAL_PRIORITY, false) {}

    Engine::Observers<IIceBlockMechListener> listeners;

protected:
    void ReactOnRealHit(BoardCell& cell, IceBlockElement& element) override;
    void DestroyElement(IceBlockElement& element) override;
    void OnElementMoved(IceBlockElement& element) override;
};

} // namespace Norvellan::Match3
