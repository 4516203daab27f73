#pragma once

#include "Engines/Match3/Models/Mechs/Cover/Levels/Importers/Json/CoverRectData.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// Version 75: "wallpapers", a list of rectangles.
struct WallpaperMechBlockDataV75 final : Match3Core::IBlockData {
    std::vector<CoverRectData> wallpapers;

    int Version() const override { return 75; }
    int GetMinRequiredVersion() const override { return 75; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every rectangle on the board area, else code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
