#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>

namespace Norvellan::Match3 {

// The "turn" block, version 20: {"count": N}, the level's turn budget, 0 or
// more. ReadJsonText raises LevelFormatError.
struct TurnMechBlockDataV20 final : Match3Core::IBlockData {
    static constexpr int VERSION = 20;

    int count = 0;

    int Version() const override { return VERSION; }
    int GetMinRequiredVersion() const override { return VERSION; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
