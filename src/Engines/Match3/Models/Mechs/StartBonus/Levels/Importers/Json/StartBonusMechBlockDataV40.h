#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The "start-bonus" block, version 40:
// {"prohibitedCells": [index, ...], "allowanceMarks": [{"id": mechId, "p": index}, ...]},
// indexes row-major into the board area. Absent keys read as empty lists.
// ReadJsonText raises LevelFormatError.
struct StartBonusMechBlockDataV40 final : Match3Core::IBlockData {
    static constexpr int VERSION = 40;

    struct AllowanceMarkData {
        int id = 0;
        int p = 0;
    };

    std::vector<int> prohibitedCells;
    std::vector<AllowanceMarkData> allowanceMarks;

    int Version() const override { return VERSION; }
    // 0 (the block may be left out) when it holds nothing.
    int GetMinRequiredVersion() const override
    {
        return prohibitedCells.empty() && allowanceMarks.empty() ? 0 : VERSION;
    }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
