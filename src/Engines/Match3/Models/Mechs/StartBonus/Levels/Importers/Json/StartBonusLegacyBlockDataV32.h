#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The legacy "mech:start-boosts" block, version 32: {"poses": [index, ...]},
// the cells where no start booster may be placed. An absent key reads as an
// empty list. ReadJsonText raises LevelFormatError.
struct StartBonusLegacyBlockDataV32 final : Match3Core::IBlockData {
    static constexpr int VERSION = 32;
    static constexpr std::string_view BLOCK_ID = "mech:start-boosts";

    std::vector<int> poses;

    int Version() const override { return VERSION; }
    // 0 (the block may be left out) when it holds nothing.
    int GetMinRequiredVersion() const override { return poses.empty() ? 0 : VERSION; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
