#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Norvellan::Match3 {
class BoardCell;
class Tile;
} // namespace Norvellan::Match3
namespace Norvellan::Match3Core {
class GridDir;
struct GridEdge;
} // namespace Norvellan::Match3Core
namespace Engine {
struct Color;
}

namespace Norvellan::Game {

class IMechView {
public:
    virtual ~IMechView() = default;
    virtual Match3Core::BaseMech* BaseMech() const = 0;
};

// Views that tint the effects of a tile they own.
class ITileFxColorProvideMechView : public virtual IMechView {
public:
    virtual Engine::Color GetFxColorByTile(const Match3::Tile& tile) const = 0;
};

// Views that may forbid tiles to move through a cell.
class ITileMobilityAffectMechView {
public:
    virtual ~ITileMobilityAffectMechView() = default;
    virtual bool AllowsTileMobilityAtCell(const Match3::BoardCell& targetCell) const = 0;
};

// Views whose elements sit on cell edges, hidden and shown edge by edge (a
// hollow cell hides every edge it touches). An edge without an element of
// the view is ignored.
class IEdgeElementContainsMechView {
public:
    virtual ~IEdgeElementContainsMechView() = default;
    virtual void ShowElementAtEdge(const Match3Core::GridEdge& edge) = 0;
    virtual void HideElementAtEdge(const Match3Core::GridEdge& edge) = 0;
};

// Views whose board objects ride conveyor belts. Each call is made on every
// such view; a view answers only for an object of its own mech at the cell,
// found through its model at call time.
class IConveyorMovableMechView {
public:
    virtual ~IConveyorMovableMechView() = default;
    // A step to a neighbouring cell, announced while the model still holds
    // the object at fromCell.
    virtual void TryMoveElementBetweenAdjacentCells(const Match3::BoardCell& fromCell,
                                                    const Match3::BoardCell& toCell) = 0;
    // A step out through fromCell's edge on fromDir and in through toCell's
    // edge behind toDir.
    virtual void TryMoveElementFromEdgeToEdge(const Match3::BoardCell& fromCell, const Match3::BoardCell& toCell,
                                              const Match3Core::GridDir& fromDir,
                                              const Match3Core::GridDir& toDir) = 0;
    // A push of the belt's light wave, in board units per second.
    virtual void TryAddImpulseAtCell(const Match3::BoardCell& cell, float impulseVelX, float impulseVelY) = 0;
    // The model has finished the step.
    virtual void OnAllMovingDone() = 0;
};

// The view of one mech for the length of a round. The level round view
// calls SetMech (through the factory), Load, PostLoad and, at the end of the
// round, Dispose.
class MechView : public virtual IMechView {
public:
    ~MechView() override = default;

    Match3Core::BaseMech* BaseMech() const override { return _baseMech; }
    virtual void SetMech(Match3Core::BaseMech* mech) { _baseMech = mech; }
    virtual void Dispose() { _baseMech = nullptr; }

    void Load() { PerformLoad(); }
    void PostLoad() { PerformPostLoad(); }

protected:
    virtual void PerformLoad() = 0;
    virtual void PerformPostLoad() {}

private:
    Match3Core::BaseMech* _baseMech = nullptr;
};

// A mech view of one mech class: Dispose clears the view while its mech is
// still set, then forgets it. Views read their mech; only one that Acts (the
// player's input, whose taps become the round's input actions, and the
// tutorial's, which the tutorial controller stops) may change it.
template <typename T, bool Acts = false>
class MechViewOf : public MechView {
    using Held = std::conditional_t<Acts, T, const T>;

public:
    // std::bad_cast for a mech that is not a T.
    void SetMech(Match3Core::BaseMech* mech) override
    {
        MechView::SetMech(mech);
        _mech = mech ? dynamic_cast<T*>(mech) : nullptr;
        if (mech && !_mech)
            throw std::bad_cast();
    }
    void Dispose() override
    {
        PerformClear();
        _mech = nullptr;
        MechView::Dispose();
    }

protected:
    virtual void PerformClear() = 0;
    Held* _mech = nullptr;
};

} // namespace Norvellan::Game
