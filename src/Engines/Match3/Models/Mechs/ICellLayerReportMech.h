#pragma once

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// One element under or around a cell's tile as reports (the round host's
// board) show it: the element's block name, a level of its own meaning and,
// for a coloured element, its colour (0: none).
struct CellLayer {
    std::string_view name;
    int level = 0;
    int color = 0;
};

// A mech whose objects stand on cells; reports ask every implementer, in
// mech order, for the layers of a cell.
class ICellLayerReportMech {
public:
    virtual ~ICellLayerReportMech() = default;
    virtual void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const = 0;
};

} // namespace Norvellan::Match3
