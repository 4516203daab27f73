#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

#include <vector>

namespace Norvellan::Match3 {

// How the level data of an element given as a plain list of cells reads its block.
class ICellListLevelMechImporter {
public:
    virtual ~ICellListLevelMechImporter() = default;
    virtual std::vector<Match3Core::GridCell> EnumerateCells() const = 0;
};

// The level's cells of the element MechIdV (hollow, jam), in block order.
template <int MechIdV>
class CellListLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override
    {
        for (const Match3Core::GridCell& cell : importer.GetMech<ICellListLevelMechImporter>(MechIdV).EnumerateCells())
            Cells.push_back(cell);
    }
    void Dispose() override { Cells.clear(); }

    std::vector<Match3Core::GridCell> Cells;
};

} // namespace Norvellan::Match3
