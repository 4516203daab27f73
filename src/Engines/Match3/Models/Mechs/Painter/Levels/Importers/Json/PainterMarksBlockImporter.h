#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/IPainterLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <vector>

namespace Norvellan::Match3 {

// The painter's block importers, over a record whose marks are row-major
// cell indexes into the board area. A mark outside the area names no board
// cell, and the painter skips it.
template <class TData>
class PainterMarksBlockImporter : public Match3Core::BlockImporter<TData>, public IPainterLevelMechImporter {
public:
    std::vector<Match3Core::GridCell> EnumerateColorGroupMarkedCells() const override
    {
        std::vector<Match3Core::GridCell> cells;
        const TData* data = this->SourceData();
        if (!data)
            return cells;
        const Match3Core::GridRect& area = this->BoardArea();
        if (area.colCount <= 0)
            return cells;
        const std::vector<int>& marks = Marks(*data);
        cells.reserve(marks.size());
        for (const int index : marks)
            cells.push_back(area.GetCellByIndex(index));
        return cells;
    }

protected:
    PainterMarksBlockImporter() : Match3Core::BlockImporter<TData>(MechId::PAINTER) {}

    virtual const std::vector<int>& Marks(const TData& data) const = 0;
};

} // namespace Norvellan::Match3
