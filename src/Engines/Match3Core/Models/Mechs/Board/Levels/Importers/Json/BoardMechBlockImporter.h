#pragma once

#include "Engines/Match3Core/Models/Levels/BlockImporter.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/IBoardLevelMechImporter.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockData.h"

namespace Norvellan::Match3Core {

// The board block's importer over the record of one version. The area comes
// from the record (9 x 11 for version 1); each index of `cells` becomes
// the cell GetCellByIndex(index) of the area handed over by LoadBoardArea. An
// index outside that area is refused with loading code 2, never turned into
// a cell off the board; so is an index listed twice.
template <class TData>
class BoardMechBlockImporter final : public BlockImporter<TData>, public IBoardLevelMechImporter {
public:
    BoardMechBlockImporter();

    void LoadBoardArea(const GridRect& boardArea) override;

    GridRect GetBoardArea() const override;
    GridVector EditorCellDelta() const override;
    std::vector<GridCell> EnumerateEnabledBoardCells() const override;

    std::string GetM3SenderTitle() const;

private:
    const TData& Data() const;
    void CheckCellIndexes(const GridRect& boardArea) const;
};

using BoardMechBlockImporterV1 = BoardMechBlockImporter<BoardMechBlockDataV1>;
using BoardMechBlockImporterV2 = BoardMechBlockImporter<BoardMechBlockDataV2>;
using BoardMechBlockImporterV3 = BoardMechBlockImporter<BoardMechBlockDataV3>;

extern template class BoardMechBlockImporter<BoardMechBlockDataV1>;
extern template class BoardMechBlockImporter<BoardMechBlockDataV2>;
extern template class BoardMechBlockImporter<BoardMechBlockDataV3>;

} // namespace Norvellan::Match3Core
