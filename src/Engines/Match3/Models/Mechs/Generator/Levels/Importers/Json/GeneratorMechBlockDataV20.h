#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorBlockRecords.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The generator block, version 20: the colours, the tile variants with the
// usual generators' weights, the usual layouts and the custom generators
// (weight overrides and a start drop list). ReadJsonText raises
// LevelFormatError.
struct GeneratorMechBlockDataV20 final : Match3Core::IBlockData {
    struct VariantData {
        GeneratorTileData tile;
        float w = 0.0f;
    };
    struct CustomData {
        GeneratorLayoutData layout;
        std::vector<VariantData> variants;
        std::vector<GeneratorTileData> startTiles;
    };

    std::vector<int> colors;
    std::vector<VariantData> variants;
    std::vector<GeneratorLayoutData> usuals;
    std::vector<CustomData> customs;

    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
