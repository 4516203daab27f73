#pragma once

#include "Engines/Match3/Models/Mechs/Tutorial/Levels/ITutorialLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/Importers/Json/TutorialMechBlockDataV33.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The tutorial block's importer (version 33): each step's index lists become
// sets of positions in the board area. An index outside the area names no
// board cell and is left out (an edge may also lie on the row under the
// area: the board's bottom border).
class TutorialMechBlockImporterV33 final : public Match3Core::BlockImporter<TutorialMechBlockDataV33>,
                                           public ITutorialLevelMechImporter {
public:
    TutorialMechBlockImporterV33();

    std::vector<TutorialLevelMech::ActionsSet> EnumerateActionsSets() const override;

    std::string GetM3SenderTitle() const { return "TutorialMechBlockImporterV33"; }
};

} // namespace Norvellan::Match3
