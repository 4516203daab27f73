#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockRecords.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The generator block, version 50: the colours, the tile variants, the usual
// generators (layouts and one properties object) and the custom generators
// (a layout and a properties object each). ReadJsonText raises
// LevelFormatError.
struct GeneratorMechBlockDataV50 final : Match3Core::IBlockData {
    struct DropItemData {
        GeneratorTileData t;
        // 1: the item carries a bubble; any other value: none.
        int b = 0;
    };
    struct DropData {
        // Bit 0 looped, bit 1 smart.
        int f = 0;
        std::vector<DropItemData> i;
    };
    struct PropsData {
        std::vector<float> w;
        std::string wl;
        DropData d;
        float bp = 0.0f;
        std::vector<GeneratorTileData> vi;
    };
    struct UsualsData {
        std::vector<GeneratorLayoutData> layouts;
        PropsData props;
    };
    struct CustomData {
        GeneratorLayoutData l;
        PropsData p;
    };

    std::vector<int> colors;
    std::vector<GeneratorTileData> tiles;
    UsualsData usuals;
    std::vector<CustomData> customs;

    int Version() const override { return 50; }
    int GetMinRequiredVersion() const override { return 50; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
