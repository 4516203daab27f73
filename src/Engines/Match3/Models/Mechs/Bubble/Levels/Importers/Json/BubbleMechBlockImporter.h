/*
 * Turns one version's bubble block record, TData, into the answers asked for through
 * IBubbleLevelMechImporter. Limits, probability and cells are taken from Data() on every call, so
 * this class keeps no copy of its own. The aliases at the end pair each version with its record
 * and decide whether LegacyGoalBlockImporter is wrapped around it.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/IBubbleLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/Importers/Json/BubbleMechBlockData.h"

namespace Norvellan::Match3 {

// A bubble block importer over its version's record TData.
template <class TData>
class BubbleMechBlockImporter : public ElementBlockImporter<TData>, public IBubbleLevelMechImporter {
public:
    BubbleMechBlockImporter() : ElementBlockImporter<TData>(MechId::BUBBLE, "BubbleMechBlockImporter") {}

    // The base depends on TData, so Data() and BoardArea() are found only through this->.
    int GetMaxTotalBubbleCount() const override { return this->Data().maxTotal; }
    int GetMaxOnBoardBubbleCount() const override { return this->Data().maxOnBoard; }
    float GetGlobalBubbleGenerationProbability() const override { return this->Data().GlobalGenerationProbability(); }
    std::vector<Match3Core::GridCell> EnumerateBubblePoses() const override
    {
        // Cells keep the order of the record's indices; a repeated index gives a repeated cell.
        std::vector<Match3Core::GridCell> cells;
        for (const int index : this->Data().bubbles)
            cells.push_back(this->BoardArea().GetCellByIndex(index));
        return cells;
    }
};

using BubbleMechBlockImporterV20 = LegacyGoalBlockImporter<BubbleMechBlockImporter<BubbleMechBlockDataV20>>;
using BubbleMechBlockImporterV44 = LegacyGoalBlockImporter<BubbleMechBlockImporter<BubbleMechBlockDataV44>>;
using BubbleMechBlockImporterV50 = LegacyGoalBlockImporter<BubbleMechBlockImporter<BubbleMechBlockDataV50>>;
// Version 55 has no goal of its own.
using BubbleMechBlockImporterV55 = BubbleMechBlockImporter<BubbleMechBlockDataV55>;

} // namespace Norvellan::Match3
