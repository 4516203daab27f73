#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's tutorial steps, in block order.
class TutorialLevelMech final : public Match3Core::BaseLevelMech {
public:
    // One step: what the player may do, and what the view leaves uncovered.
    struct ActionsSet {
        Match3Core::M3OrderedSet<Match3Core::GridCell> swapPoses;
        Match3Core::M3OrderedSet<Match3Core::GridCell> triggerTilePoses;
        Match3Core::M3OrderedSet<Match3Core::GridCell> boostActionPoses;
        Match3Core::M3OrderedSet<Match3Core::GridCell> unhiddenPoses;
        Match3Core::M3OrderedSet<Match3Core::GridEdge> unhiddenEdges;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { boostActionsSet.clear(); }

    std::vector<ActionsSet> boostActionsSet;
};

} // namespace Norvellan::Match3
