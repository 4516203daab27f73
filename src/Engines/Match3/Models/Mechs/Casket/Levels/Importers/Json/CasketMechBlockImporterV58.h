#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Casket/Levels/CasketLevelMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A casket block of version 58: p the cell index, l the level, r the ring
// mode (0 none, 1 a ring, 2 a candidate).
struct CasketMechBlockDataV58 final : Match3Core::IBlockData {
    struct CasketData {
        int p = 0;
        int l = 0;
        int r = 0;
    };

    std::vector<CasketData> caskets;

    int Version() const override { return 58; }
    int GetMinRequiredVersion() const override { return 58; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Cells inside the board area, levels 1 to 3 and ring modes 0 to 2, else
    // loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

class CasketMechBlockImporterV58 final : public ElementBlockImporter<CasketMechBlockDataV58>,
                                         public ICasketLevelMechImporter {
public:
    CasketMechBlockImporterV58();

    std::vector<CasketLevelMech::Casket> EnumerateCaskets() const override;
};

} // namespace Norvellan::Match3
