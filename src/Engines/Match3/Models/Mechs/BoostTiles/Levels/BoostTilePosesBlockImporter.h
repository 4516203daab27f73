#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTileBlockData.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {

// The importer of a bomb, jet or colour bomb block over its record TData,
// answering the booster's importer interface TLevelMechImporter (which has
// EnumerateTilePoses and GetGenerationEnabled). Cell indexes are checked
// against the board area when it is handed over.
template <class TData, class TLevelMechImporter>
class BoostTilePosesBlockImporter : public Match3Core::BlockImporter<TData>, public TLevelMechImporter {
public:
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override
    {
        if (const TData* data = this->SourceData())
            for (const int index : data->tiles)
                BoostTileBlockData::CheckCellIndex(GetM3SenderTitle(), index, boardArea);
        Match3Core::BlockImporter<TData>::LoadBoardArea(boardArea);
    }

    // The cell of each index, in block order; none before a block is loaded.
    std::vector<Match3Core::GridCell> EnumerateTilePoses() const override
    {
        const TData* data = this->SourceData();
        return data ? BoostTileBlockData::CellsOfIndexes(data->tiles, this->BoardArea())
                    : std::vector<Match3Core::GridCell>{};
    }

    bool GetGenerationEnabled() const override
    {
        const TData* data = this->SourceData();
        return data && data->Version() >= BoostTileBlockData::GEN_VERSION && data->gen == 1;
    }

    std::string GetM3SenderTitle() const
    {
        return "BoostTileBlockImporterV" + std::to_string(TData().Version()) + ":" + std::to_string(this->RelatedMechId());
    }

protected:
    explicit BoostTilePosesBlockImporter(int relatedMechId) : Match3Core::BlockImporter<TData>(relatedMechId) {}
};

} // namespace Norvellan::Match3
