#pragma once

#include "Engines/Match3/Models/Mechs/Parquet/IParquetCarryProcess.h"

namespace Norvellan::Match3 {

class BoardCell;

// The blow of a burst popcorn, which carries parquet from its cell. The mech
// has one and reuses it: a blow runs to its end within one call.
class PopcornBlowProcess final : public IParquetCarryProcess {
public:
    void Load(BoardCell& originCell) { _originCell = &originCell; }
    void Clear() { _originCell = nullptr; }
    // The burst popcorn's cell during a blow, else null.
    BoardCell* OriginCell() const { return _originCell; }
    IParquetCarryProcess* ParentParquetCarryProcess() override { return nullptr; }

private:
    BoardCell* _originCell = nullptr;
};

} // namespace Norvellan::Match3
