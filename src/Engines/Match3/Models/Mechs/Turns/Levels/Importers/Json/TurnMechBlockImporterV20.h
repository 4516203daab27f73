/*
 * Joins the generic block importer, which holds the parsed data, with the narrow interface that
 * level data asks for, so that the reader need not know the block's version.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Turns/Levels/ITurnLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockDataV20.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

namespace Norvellan::Match3 {

class TurnMechBlockImporterV20 final : public Match3Core::BlockImporter<TurnMechBlockDataV20>,
                                       public ITurnLevelMechImporter {
public:
    TurnMechBlockImporterV20();

    // 0 before a block is loaded.
    int GetTurnCount() const override;
};

} // namespace Norvellan::Match3
