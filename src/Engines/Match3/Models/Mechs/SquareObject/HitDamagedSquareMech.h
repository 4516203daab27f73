#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/SquareObject/SquareObjectMech.h"

namespace Norvellan::Match3 {

// The mech of 2x2 objects worn down level by level (donut boxes, safes): a
// hit source damages an object once until the board comes to rest; a page
// left for good destroys an object whatever its level; a destroyed object
// locks its cells for a while, then frees them.
template <class TObject>
class HitDamagedSquareMech : public SquareObjectMech<TObject>, public IStabilizationReactMech {
public:
    // ---- IStabilizationReactMech ----
    int StabilizationReactOrder() const override { return 0; }
    void ReactOnSystemStabilization() override
    {
        for (TObject* object : this->Objects())
            object->ReactOnSystemStabilization();
    }

    // ---- ICellTileSlotOccupyMech: the progression leaves the page for good ----
    void UnoccupyCellTileSlot(BoardCell& targetCell) override
    {
        if (TObject* object = this->At(targetCell))
            DestroyObject(*object);
    }

protected:
    explicit HitDamagedSquareMech(int destroyedCellLockTime) : _destroyedCellLockTime(destroyedCellLockTime) {}
    ~HitDamagedSquareMech() override = default;

    // The view hears of it once the object is out and its cells are freed.
    virtual void OnObjectDestroyed(TObject& object) = 0;
    // What the goal gains when the object goes.
    virtual int GoalCountOfDestroyed(const TObject& object) const = 0;

    void DestroyObject(TObject& object)
    {
        for (BoardCell* cell : object.OccupiedCells)
            this->api->AddTemporaryCellLock(*cell, _destroyedCellLockTime);
        this->RemoveObject(object);
        OnObjectDestroyed(object);
        this->StepGoal(GoalCountOfDestroyed(object));
        this->api->OnCellTileSlotsUnoccupied(object.OccupiedCells);
    }

private:
    int _destroyedCellLockTime;
};

} // namespace Norvellan::Match3
