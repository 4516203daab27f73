/*
 * Gathers a round's layer-reporting mechs once, sorts them by band, and then answers each cell
 * query by letting them append to one list in that order. The order is fixed in the constructor,
 * so a query does no sorting. BoardRows does not use the gathered mechs: it reads the board mech
 * straight from the round.
 */
#include "Engines/Match3/Models/CellLayerReport.h"

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"

#include <algorithm>

namespace Norvellan::Match3 {

CellLayerReport::CellLayerReport(const LevelRound& round)
{
    for (const ICellLayerReportMech* mech : round.EnumerateMechsOfType<ICellLayerReportMech>())
        _mechs.push_back(mech);
    // The sort must be stable so that mechs of equal band keep their enumeration order: A, B, C
    // with bands 2, 1, 2 become B, A, C.
    std::stable_sort(_mechs.begin(), _mechs.end(), [](const ICellLayerReportMech* a, const ICellLayerReportMech* b) {
        return a->CellLayerBand() < b->CellLayerBand();
    });
}

void CellLayerReport::Layers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // Mechs only append, so without this a vector reused for the next cell would still hold the
    // last cell's layers.
    layers.clear();
    for (const ICellLayerReportMech* mech : _mechs)
        mech->AppendCellLayers(cell, layers);
}

std::vector<CellLayer> CellLayerReport::Layers(const BoardCell& cell) const
{
    std::vector<CellLayer> layers;
    Layers(cell, layers);
    return layers;
}

std::vector<std::vector<const BoardCell*>> CellLayerReport::BoardRows(const LevelRound& round)
{
    std::vector<std::vector<const BoardCell*>> rows;
    const auto* board = round.FindMech<BoardMech>();
    if (!board)
        return rows;
    const Match3Core::GridRect& area = board->Area();
    rows.reserve(static_cast<std::size_t>(std::max(0, area.rowCount)));
    for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
        std::vector<const BoardCell*>& cells = rows.emplace_back();
        cells.reserve(static_cast<std::size_t>(std::max(0, area.colCount)));
        for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
            const BoardCell* cell = board->GetCell({row, col}, true);
            // Null is pushed rather than skipped, so a cell's index in its row stays col -
            // LeftCol().
            cells.push_back(cell && cell->IsEnabled() ? cell : nullptr);
        }
    }
    return rows;
}

} // namespace Norvellan::Match3
