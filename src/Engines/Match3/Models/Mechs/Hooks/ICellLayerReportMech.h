#pragma once

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// One element under or around a cell's tile as reports (the round host's
// board, the views) show it: the element's block name, a level of its own
// meaning and, for a coloured element, its colour (0: none).
struct CellLayer {
    std::string_view name;
    int level = 0;
    int color = 0;
};

// Where an element's layers stand in a cell's report, first to last: the
// floor and the covers, then the blockers, the boxes, the tile elements, and
// last the objects standing on cells. Mechs of one band report in mech order.
enum class ECellLayerBand {
    Grass,
    Parquet,
    Blanket,
    Hollow,
    Jam,
    Conveyor,
    Spreadable,
    Ice,
    Chain,
    IceBlock,
    Popcorn,
    Sculpt,
    Camera,
    GrassSack,
    Box,
    ColorBox,
    Gift,
    Envelope,
    Bubble,
    Kite,
    Object,
};

// A mech whose elements lie in cells; CellLayerReport asks every
// implementer, band by band, for the layers of a cell.
class ICellLayerReportMech {
public:
    virtual ~ICellLayerReportMech() = default;
    virtual void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const = 0;
    virtual ECellLayerBand CellLayerBand() const { return ECellLayerBand::Object; }
};

} // namespace Norvellan::Match3
