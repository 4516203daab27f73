/*
 * Turns the board block's record into the area and the enabled cells of a level. The record
 * supplies the area, but the cells are computed in the area handed over by LoadBoardArea, which
 * therefore has to run before EnumerateEnabledBoardCells. Both check the index list first, and
 * they reach the record through Data, which throws when there is none.
 */
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

#include "Engines/Match3Core/Models/BaseMechId.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"

#include <set>
#include <string>

namespace Norvellan::Match3Core {

template <class TData>
BoardMechBlockImporter<TData>::BoardMechBlockImporter() : BlockImporter<TData>(BaseMechId::BOARD)
{
}

template <class TData>
void BoardMechBlockImporter<TData>::LoadBoardArea(const GridRect& boardArea)
{
    // Checked before the base class takes the area, so a bad list throws with the area not yet
    // handed on.
    CheckCellIndexes(boardArea);
    BlockImporter<TData>::LoadBoardArea(boardArea);
}

template <class TData>
GridRect BoardMechBlockImporter<TData>::GetBoardArea() const
{
    return Data().Area();
}

template <class TData>
GridVector BoardMechBlockImporter<TData>::EditorCellDelta() const
{
    return Data().EditorCellDelta();
}

template <class TData>
std::vector<GridCell> BoardMechBlockImporter<TData>::EnumerateEnabledBoardCells() const
{
    const GridRect& area = this->BoardArea();
    CheckCellIndexes(area);
    std::vector<GridCell> cells;
    cells.reserve(Data().cells.size());
    // In an area of 9 rows and 11 columns, index 12 is row 1, column 1, since 12 = 1 * 11 + 1, and
    // 98 is the last valid index.
    for (const int index : Data().cells)
        cells.push_back(area.GetCellByIndex(index));
    return cells;
}

template <class TData>
std::string BoardMechBlockImporter<TData>::GetM3SenderTitle() const
{
    return "BoardMechBlockImporterV" + std::to_string(TData::RECORD_VERSION);
}

template <class TData>
const TData& BoardMechBlockImporter<TData>::Data() const
{
    const TData* data = this->SourceData();
    if (data == nullptr)
        throw M3Exception(*this, "board block has no record");
    return *data;
}

template <class TData>
void BoardMechBlockImporter<TData>::CheckCellIndexes(const GridRect& boardArea) const
{
    // A cell listed twice would stand twice in the board's enabled cells,
    // which the round's mechs walk as a set of cells.
    std::set<int> listed;
    for (const int index : Data().cells) {
        CheckBlockCellIndex(*this, "Board", index, boardArea);
        // insert reports false for an index already in the set: the list 4, 7, 4 throws at its
        // third entry.
        if (!listed.insert(index).second)
            throw M3Exception(*this, "Board cell index " + std::to_string(index) + " is listed twice!", {},
                              LevelImportResultCode::INVALID_SOURCE);
    }
}

template class BoardMechBlockImporter<BoardMechBlockDataV1>;
template class BoardMechBlockImporter<BoardMechBlockDataV2>;
template class BoardMechBlockImporter<BoardMechBlockDataV3>;

} // namespace Norvellan::Match3Core
