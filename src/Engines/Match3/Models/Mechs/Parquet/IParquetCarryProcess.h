#pragma once

namespace Norvellan::Match3 {

// A process whose hits may carry parquet over the board (booster waves, jet
// flights, combos, swaps, popcorn blows, hydrant waves).
class IParquetCarryProcess {
public:
    virtual ~IParquetCarryProcess() = default;
    // The carrying process that launched this one, or null.
    virtual IParquetCarryProcess* ParentParquetCarryProcess() = 0;
};

} // namespace Norvellan::Match3
