#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

namespace Norvellan::Match3 {

class IParquetCarryProcess;

// One firing of a booster: where it starts and what caused it. Pooled per
// booster kind; the kinds that need more derive their own record.
class BoostEffectOptions {
public:
    virtual ~BoostEffectOptions() = default;

    // Sets the cell and the cause and clears the epicentre flag; fields of
    // derived records are left to whoever takes the record.
    virtual void Init(const Match3Core::GridCell& epicenterPos, IParquetCarryProcess* parentParquetCarryProcess)
    {
        EpicenterPos = epicenterPos;
        ParentParquetCarryProcess = parentParquetCarryProcess;
        IncludeEpicenterInProcess = false;
    }

    void SetEpicenterIncludedInProcess() { IncludeEpicenterInProcess = true; }

    Match3Core::GridCell EpicenterPos;
    // The process whose firing caused this one (a boost swap, a combo), or none.
    IParquetCarryProcess* ParentParquetCarryProcess = nullptr;
    // The effect hits the epicentre cell itself too.
    bool IncludeEpicenterInProcess = false;
};

} // namespace Norvellan::Match3
