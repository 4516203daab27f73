#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/Levels/SnowGlobeLevelMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A snow globe block of version 83: globes with p the cell index, l the
// level, v the variation (0 drawn at load).
struct SnowGlobeMechBlockDataV83 final : Match3Core::IBlockData {
    struct GlobeData {
        int p = 0;
        int l = 0;
        int v = 0;
    };

    int maxTotal = 0;
    int maxOnBoard = 0;
    std::vector<GlobeData> globes;

    int Version() const override { return 83; }
    int GetMinRequiredVersion() const override { return 83; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Cells inside the board area, levels 1 to 3 and variations 0 to 3, else
    // loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

class SnowGlobeMechBlockImporterV83 final : public ElementBlockImporter<SnowGlobeMechBlockDataV83>,
                                            public ISnowGlobeLevelMechImporter {
public:
    SnowGlobeMechBlockImporterV83();

    int GetMaxTotalGlobesCount() const override { return Data().maxTotal; }
    int GetMaxOnBoardGlobesCount() const override { return Data().maxOnBoard; }
    std::vector<SnowGlobeLevelMech::SnowGlobe> EnumerateGlobes() const override;
};

} // namespace Norvellan::Match3
