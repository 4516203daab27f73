#pragma once

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Hooks/CellObjectBlockingAnswers.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/TileReceiverKit.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

namespace Norvellan::Match3 {

// The mech of an element whose objects stand on the board and take flying
// tiles of its own: the tile, page and stability answers come from the
// receiver kit, the bars on others' moves from the standing objects, and a
// jet aims at the element's tiles wherever one of those bars is to be
// lifted.
template <class TTile>
class TileReceiverMech : public Match3Core::BaseApiMech<MechApi>,
                         public CellObjectBlockingAnswers,
                         public ITileKillListenMech,
                         public IProgressionReactMech,
                         public ITileMovingListenMech,
                         public IStabilizableMech {
public:
    void OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/) override { _receiver.OnBeforeTileKill(tileToKill); }
    void ReactOnProgressionPageChanged() override { _receiver.ReactOnProgressionPageChanged(); }
    void OnTileEnteredActivePage(Tile& enteredTile) final { _receiver.OnTileEnteredActivePage(enteredTile); }
    void OnTileLeftActivePage(Tile& leftTile) final { _receiver.OnTileLeftActivePage(leftTile); }

    bool IsStable() const final { return _receiver.instability.IsStable(); }
    Engine::Event<>& HasBecomeStable() final { return _receiver.instability.HasBecomeStable(); }
    Engine::Event<>& HasBecomeUnstable() final { return _receiver.instability.HasBecomeUnstable(); }

protected:
    TileReceiverMech() : _receiver(*this) {}
    ~TileReceiverMech() override = default;

    void MarkBlockingObjectRemoval(IJetHitCellMarker& marker, BoardCell& /*cell*/) override { MarkHarvesting(marker); }
    void MarkHarvesting(IJetHitCellMarker& marker) { _receiver.MarkHarvesting(marker); }

    TileReceiverKit<TTile> _receiver;
};

} // namespace Norvellan::Match3
