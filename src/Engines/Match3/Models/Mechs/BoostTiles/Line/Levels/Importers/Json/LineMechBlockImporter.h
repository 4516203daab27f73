/*
 * Turns a loaded "line" block into cells and orientations for the line level data. LoadBoardArea
 * has to come before EnumerateTiles, which needs the area to map an index to its cell. Both
 * importers share this code and differ only in the record they hold.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/ILineLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/Importers/Json/LineMechBlockData.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The "line" block importer over its record TData (versions 20 and 50).
// Cell indexes are checked against the board area when it is handed over.
template <class TData>
class LineMechBlockImporter : public Match3Core::BlockImporter<TData>, public ILineLevelMechImporter {
public:
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override
    {
        // The check runs before the base receives the area, so later lookups can use the indexes
        // unchecked.
        if (const TData* data = this->SourceData())
            for (const auto& tile : data->tiles)
                BoostTileBlockData::CheckCellIndex(GetM3SenderTitle(), tile.p, boardArea);
        Match3Core::BlockImporter<TData>::LoadBoardArea(boardArea);
    }

    std::vector<LineLevelMech::Tile> EnumerateTiles() const override
    {
        std::vector<LineLevelMech::Tile> result;
        // Without a loaded block the list stays empty.
        if (const TData* data = this->SourceData())
            for (const auto& tile : data->tiles)
                result.emplace_back(this->BoardArea().GetCellByIndex(tile.p), Match3Core::GridOrient::FromId(tile.o));
        return result;
    }

    bool GetGenerationEnabled() const override
    {
        const TData* data = this->SourceData();
        // The flag must be exactly 1: gen 2 asks for version 50 yet still reads as disabled.
        return data && data->Version() >= BoostTileBlockData::GEN_VERSION && data->gen == 1;
    }

    // The version comes from a fresh record, so the title works before a block is loaded.
    std::string GetM3SenderTitle() const { return "LineMechBlockImporterV" + std::to_string(TData().Version()); }

protected:
    LineMechBlockImporter() : Match3Core::BlockImporter<TData>(MechId::LINE) {}
};

class LineMechBlockImporterV20 final : public LineMechBlockImporter<LineMechBlockDataV20> {};
class LineMechBlockImporterV50 final : public LineMechBlockImporter<LineMechBlockDataV50> {};

} // namespace Norvellan::Match3
