#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// What the booster blocks share: cell indexes into the board area, and from
// version 50 on the generation flag, which alone asks for version 50.
class BoostTileBlockData {
public:
    static constexpr int FIRST_VERSION = 20;
    static constexpr int GEN_VERSION = 50;

    // 0 for a block with nothing in it, else FIRST_VERSION; GEN_VERSION
    // whenever gen is set.
    static int MinRequiredVersion(bool hasTiles, int gen)
    {
        if (gen != 0)
            return GEN_VERSION;
        return hasTiles ? FIRST_VERSION : 0;
    }

    // An index outside the area is bad level data (loading code 2).
    static void CheckCellIndex(const std::string& importerName, int index, const Match3Core::GridRect& boardArea);
    static std::vector<Match3Core::GridCell> CellsOfIndexes(const std::vector<int>& indexes,
                                                            const Match3Core::GridRect& boardArea);
};

// The bomb, jet and colour bomb blocks: {"tiles": [index, ...]} and, from
// VERSION 50 on, "gen". Absent keys read as empty and 0. ReadJsonText raises
// LevelFormatError.
template <int VERSION>
struct BoostTilePosesBlockData final : Match3Core::IBlockData {
    std::vector<int> tiles;
    int gen = 0;

    int Version() const override { return VERSION; }
    int GetMinRequiredVersion() const override { return BoostTileBlockData::MinRequiredVersion(!tiles.empty(), gen); }
    void ReadJsonText(std::string_view text);
};

// Reads the keys of the block's version; defined for 20 and 50.
void ReadBoostTilePosesBlock(std::string_view text, bool withGen, std::vector<int>& tiles, int& gen);

template <int VERSION>
void BoostTilePosesBlockData<VERSION>::ReadJsonText(std::string_view text)
{
    ReadBoostTilePosesBlock(text, VERSION >= BoostTileBlockData::GEN_VERSION, tiles, gen);
}

} // namespace Norvellan::Match3
