#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class LevelRound;

// What lies in the board's cells, as every report shows it (the round host's
// board, the views): a cell's layers band by band, the mechs of one band in
// mech order. Made for a loaded round; the mechs it asks are the round's.
class CellLayerReport {
public:
    explicit CellLayerReport(const LevelRound& round);

    // The cell's layers, in report order, in place of layers' contents.
    void Layers(const BoardCell& cell, std::vector<CellLayer>& layers) const;
    std::vector<CellLayer> Layers(const BoardCell& cell) const;

    // The board's cells, rows top to bottom; null where a cell is missing or
    // disabled. Empty without a board.
    static std::vector<std::vector<const BoardCell*>> BoardRows(const LevelRound& round);

private:
    std::vector<const ICellLayerReportMech*> _mechs;
};

} // namespace Norvellan::Match3
