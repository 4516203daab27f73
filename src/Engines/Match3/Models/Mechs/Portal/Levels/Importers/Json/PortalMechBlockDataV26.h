#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The portal block, version 26: {"portals": [{"g1": {"p", "d"}, "g2": {"p", "d"}}]},
// p a row-major cell index into the board area, d a direction id.
// ReadJsonText raises LevelFormatError.
struct PortalMechBlockDataV26 final : Match3Core::IBlockData {
    struct GatewayData {
        int p = 0;
        int d = 0;
    };
    struct PortalData {
        GatewayData g1;
        GatewayData g2;
    };

    std::vector<PortalData> portals;

    int Version() const override { return 26; }
    int GetMinRequiredVersion() const override { return 26; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
