#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;

// The parquet view.
class IParquetMechListener : public Match3Core::IMechListener {
public:
    virtual ~IParquetMechListener() = default;
    // Once for every cell that receives parquet during play (not the level's own).
    virtual void OnParquetCellAdded(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
