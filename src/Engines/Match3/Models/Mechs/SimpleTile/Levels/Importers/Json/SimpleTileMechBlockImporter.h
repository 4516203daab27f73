#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/ISimpleTileLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/Levels/Importers/Json/SimpleTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The reading that every simple tile block version shares: start tiles and
// no-tile cells by cell index. An index outside the board area is bad level
// data, refused when the area is handed over (loading code 2).
class SimpleTileBlockReader {
public:
    static std::vector<SimpleTileLevelMech::Tile> EnumerateTiles(const SimpleTileBlockRecord& record,
                                                                 const Match3Core::GridRect& boardArea);
    static std::vector<Match3Core::GridCell> EnumerateNoTileCells(const SimpleTileBlockRecord& record,
                                                                  const Match3Core::GridRect& boardArea);
    static void CheckCells(const std::string& importerName, const SimpleTileBlockRecord& record,
                           const Match3Core::GridRect& boardArea);
};

// The base of the importers of versions 20, 44 and 55 over their record TData.
template <class TData>
class SimpleTileMechBlockImporter : public Match3Core::BlockImporter<TData>, public ISimpleTileLevelMechImporter {
public:
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override
    {
        if (const TData* data = this->SourceData())
            SimpleTileBlockReader::CheckCells(GetM3SenderTitle(), *data, boardArea);
        Match3Core::BlockImporter<TData>::LoadBoardArea(boardArea);
    }

    std::vector<SimpleTileLevelMech::Tile> EnumerateTiles() const override
    {
        return SimpleTileBlockReader::EnumerateTiles(Data(), this->BoardArea());
    }
    std::vector<Match3Core::GridCell> EnumerateNoTileCells() const override
    {
        return SimpleTileBlockReader::EnumerateNoTileCells(Data(), this->BoardArea());
    }

    std::string GetM3SenderTitle() const { return "SimpleTileMechBlockImporterV" + std::to_string(TData().Version()); }

protected:
    SimpleTileMechBlockImporter() : Match3Core::BlockImporter<TData>(MechId::SIMPLE_TILE) {}

    const TData& Data() const
    {
        const TData* data = this->SourceData();
        if (data == nullptr)
            throw Match3Core::M3Exception(GetM3SenderTitle(), "simple tile block has no record");
        return *data;
    }
};

} // namespace Norvellan::Match3
