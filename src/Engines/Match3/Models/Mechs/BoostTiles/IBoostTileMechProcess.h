#pragma once

#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"

namespace Norvellan::Match3 {

class BoardCell;

// A booster's effect process (line wave, bomb wave, jet flight, colour bomb
// blow).
class IBoostTileMechProcess : public IParquetCarryProcess {
public:
    // End of life: tell the view, free what it holds, go back to its pool.
    virtual void Release() = 0;
    // The cell the effect starts from.
    virtual BoardCell* StartCell() = 0;
};

} // namespace Norvellan::Match3
