#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/INearbyPosActionTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Conveyor.h"
#include "Engines/Match3/Models/Mechs/Grass/IGrassSpawnAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ITileHitAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class IConveyorMechListener;
class IConveyorMovingAffectMech;
class IConveyorMovingReactMech;

// Closed belts of board cells. After a spent turn, at the next moment the
// board is at rest, every belt steps once: each cell's fixed tile and at most
// one carried element pass to the next cell of the belt, 900 ms after the
// step began. Other mechs may refuse a step between two cells
// (IConveyorMovingAffectMech); a refused cell keeps its content, and so does
// every occupied cell behind it up to the nearest empty one. While a step
// runs, input and every enabled cell are locked, no tile may be hit and no
// swap is allowed. Nothing is saved.
class ConveyorMech final : public Match3Core::BaseApiMech<MechApi>,
                           public ITileHitAffectMech,
                           public IStabilizationReactMech,
                           public IStabilizableMech,
                           public ITurnReactMech,
                           public IProgressionReactMech,
                           public INearbyPosActionTemporaryAffectMech,
                           public IGrassSpawnAffectMech,
                           public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Conveyor; }

    static constexpr int PRE_MOVING_DELAY = 900;
    static constexpr int STABILIZATION_REACT_ORDER = 10;

    // The element a belt cell carries, and the mech that owns it.
    struct MovableElement {
        IConveyorMovingReactMech* mech = nullptr;
        void* elementObject = nullptr;
    };
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;
    using ConveyorCellSet = Match3Core::M3OrderedSet<ConveyorCell*>;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

    bool TestAllowsTileHit(Tile& /*tile*/) override { return !_isMoving; }
    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    // Starts a pending step.
    void ReactOnSystemStabilization() override;
    bool IsStable() const override { return _isStable; }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }
    // Marks a step as pending; several turns before the next rest give one step.
    void OnTurnSpend() override;
    // Drops a pending step.
    void ReactOnProgressionPageChanged() override { _isWaitingForStabilisation = false; }
    bool BlocksNearbyPosActionTemporary(Tile& /*tileToMove*/, BoardCell& /*fromCell*/, BoardCell& /*toCell*/) override
    {
        return _isMoving;
    }
    bool BlocksNearbyPosActionFromCellTemporary(Tile& /*tileToMove*/, BoardCell& /*fromCell*/) override
    {
        return _isMoving;
    }
    // No grass on a belt cell.
    bool AllowsGrassSpawnAtCell(BoardCell& targetCell) override { return FindConveyorCell(targetCell) == nullptr; }

    ConveyorCell* FindConveyorCell(const BoardCell& boardCell) const;
    const std::vector<std::unique_ptr<Conveyor>>& Conveyors() const { return _conveyors; }
    // What moves in the current step.
    const Match3Core::M3OrderedMap<ConveyorCell*, Tile*>& MovingTiles() const { return _movingTiles; }
    const Match3Core::M3OrderedMap<ConveyorCell*, MovableElement>& MovingElements() const { return _movingElements; }
    bool IsMoving() const { return _isMoving; }
    bool IsWaitingForStabilisation() const { return _isWaitingForStabilisation; }

    // Raised once per step, when it has been prepared.
    Engine::Event<> ConveyorsMoveEvent;
    Engine::Observers<IConveyorMechListener> listeners;

private:
    void PrepareConveyorsToMove();
    void PrepareConveyor(const Conveyor& conveyor);
    // The first react mech's element at the cell.
    MovableElement GetElementInConveyorCell(ConveyorCell& cell) const;
    bool TestConveyorCellStopped(ConveyorCell& cell) const;
    void StopConveyorCell(ConveyorCell& cell);
    void CheckConveyorCellMoveStatus(ConveyorCell& cell, const ConveyorCell& nextCell);
    void MoveConveyors();
    void OnMovingConveyorsDone();

    std::vector<std::unique_ptr<Conveyor>> _conveyors;
    std::vector<IConveyorMovingAffectMech*> _conveyorMovingAffectMechs;
    std::vector<IConveyorMovingReactMech*> _conveyorMovingReactMechs;
    Match3Core::M3OrderedMap<ConveyorCell*, MovableElement> _movingElements;
    Match3Core::M3OrderedMap<ConveyorCell*, Tile*> _movingTiles;
    ConveyorCellSet _stoppedConveyorCells;
    ConveyorCellSet _emptyConveyorCells;
    CellSet _changedCells;
    // The enabled cells the running step holds a cell lock on.
    std::vector<BoardCell*> _lockedCells;
    bool _isWaitingForStabilisation = false;
    bool _isMoving = false;
    bool _isStable = true;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
};

} // namespace Norvellan::Match3
