#pragma once

#include "Engines/Match3/Models/Mechs/Conveyor/Levels/IConveyorLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/Importers/Json/ConveyorMechBlockDataV25.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The conveyor block of version 25. An index off the board area fails the
// import (code 2).
class ConveyorMechBlockImporterV25 final : public Match3Core::BlockImporter<ConveyorMechBlockDataV25>,
                                           public IConveyorLevelMechImporter {
public:
    ConveyorMechBlockImporterV25();

    void LoadBoardArea(const Match3Core::GridRect& boardArea) override;
    std::vector<ConveyorLevelMech::Conveyor> EnumerateConveyors() const override;

    std::string GetM3SenderTitle() const { return "ConveyorMechBlockImporterV25"; }
};

} // namespace Norvellan::Match3
