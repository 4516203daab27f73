/*
 * Reads a level block made of one JSON list of cell indexes and turns it into grid cells. The data
 * struct parses and range-checks the raw numbers and keeps them as indexes; the importer converts
 * them with the board area each time it is asked. Version and key are template arguments, so a
 * concrete block needs only an alias and a small subclass.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Hollow/Levels/CellListLevelMech.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A block of version VersionV holding one list of cell indexes under Key
// (empty when absent).
template <int VersionV, const char* Key>
struct CellListBlockData final : Match3Core::IBlockData {
    std::vector<int> cells;

    int Version() const override { return VersionV; }
    int GetMinRequiredVersion() const override { return VersionV; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text)
    {
        Match3Core::LevelJsonFields::Read(Match3Core::LevelJsonFields::ParseObject(text), Key, cells);
    }
    // An index off the board area fails with code 2.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
    {
        for (const int index : cells)
            Match3Core::CheckBlockCellIndex(importerName, Key, index, boardArea);
    }
};

template <class TData>
class CellListBlockImporter : public ElementBlockImporter<TData>, public ICellListLevelMechImporter {
public:
    std::vector<Match3Core::GridCell> EnumerateCells() const override
    {
        std::vector<Match3Core::GridCell> cells;
        // The this-> is needed because a base class depends on TData, and plain names are not
        // looked up there. Nothing is range-checked here; order and duplicates are kept, so 7, 3,
        // 7 gives three cells.
        for (const int index : this->Data().cells)
            cells.push_back(this->BoardArea().GetCellByIndex(index));
        return cells;
    }

protected:
    CellListBlockImporter(int mechId, std::string_view importerName) : ElementBlockImporter<TData>(mechId, importerName) {}
};

} // namespace Norvellan::Match3
