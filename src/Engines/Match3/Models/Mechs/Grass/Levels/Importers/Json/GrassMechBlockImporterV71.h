#pragma once

#include "Engines/Match3/Models/Mechs/Grass/Levels/IGrassLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Grass/Levels/Importers/Json/GrassMechBlockDataV71.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The grass block of version 71: level-1 cells, then level-2 cells. An index
// off the board area fails the import (code 2).
class GrassMechBlockImporterV71 final : public Match3Core::BlockImporter<GrassMechBlockDataV71>,
                                        public IGrassLevelMechImporter {
public:
    GrassMechBlockImporterV71();

    void LoadBoardArea(const Match3Core::GridRect& boardArea) override;
    std::vector<GrassLevelMech::Element> EnumerateElements() const override;

    std::string GetM3SenderTitle() const { return "GrassMechBlockImporterV71"; }
};

} // namespace Norvellan::Match3
