#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

namespace Norvellan::Match3 {

// The level data of a booster whose block lists plain cells (bomb, jet,
// colour bomb): the cells of its start tiles, each once, in block order.
// Empty when the level has no block for the booster.
template <class TLevelMechImporter>
class BoostTilePosesLevelMech : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override
    {
        for (const Match3Core::GridCell& pos : importer.GetMech<TLevelMechImporter>().EnumerateTilePoses())
            TilePoses.Add(pos);
    }

    Match3Core::M3OrderedSet<Match3Core::GridCell> TilePoses;
};

} // namespace Norvellan::Match3
