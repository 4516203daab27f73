#pragma once

#include "Core/Event.h"

namespace Norvellan::Match3 {

class BoardCell;
class IParquetCarryProcess;

// A mech whose processes may carry parquet; the parquet mech follows them
// through these events.
class IParquetCarryMech {
public:
    virtual ~IParquetCarryMech() = default;
    // Raised each time one of the mech's processes hits a cell.
    virtual Engine::Event<IParquetCarryProcess&, BoardCell&>& CellHitMadeFromParquetCarryProcessEvent() = 0;
    // Raised when one of its processes starts.
    virtual Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessStartEvent() = 0;
    // Raised when the process ends.
    virtual Engine::Event<IParquetCarryProcess&>& ParquetCarryProcessDoneEvent() = 0;
};

} // namespace Norvellan::Match3
