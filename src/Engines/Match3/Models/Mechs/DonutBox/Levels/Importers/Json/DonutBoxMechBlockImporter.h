/*
 * Adapts a parsed donut-box record of whichever version to the one interface the level data
 * imports from. The record type is the template parameter, so the versions share this code and
 * differ in how their record was filled. Cell indexes become grid positions here, measured against
 * the board area.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBox.h"
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/IDonutBoxLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/Importers/Json/DonutBoxMechBlockData.h"

namespace Norvellan::Match3 {

// A donut-box block importer over its version's record TData.
template <class TData>
class DonutBoxMechBlockImporter : public ElementBlockImporter<TData>, public IDonutBoxLevelMechImporter {
public:
    DonutBoxMechBlockImporter() : ElementBlockImporter<TData>(MechId::DONUT_BOX, "DonutBoxMechBlockImporter") {}

    std::vector<DonutBoxLevelMech::Box> EnumerateBoxes() const override
    {
        std::vector<DonutBoxLevelMech::Box> boxes;
        // The index in p names the top-left cell, and the size comes from DonutBox, not from the
        // block. The base class depends on TData, so its members are found only through this->.
        for (const auto& data : this->Data().boxes)
            boxes.push_back({{this->BoardArea().GetCellByIndex(data.p), DonutBox::SIZE, DonutBox::SIZE}, data.l});
        return boxes;
    }
    int GetMaxTotalDonutCount() const override { return this->Data().maxTotal; }
    int GetMaxOnBoardDonutCount() const override { return this->Data().maxOnBoard; }
    std::vector<Match3Core::GridCell> EnumerateDonutPoses() const override
    {
        std::vector<Match3Core::GridCell> poses;
        // Records read in the older shape leave donuts empty, so the result is an empty list and
        // no donut tile is placed at the start.
        for (const int index : this->Data().donuts)
            poses.push_back(this->BoardArea().GetCellByIndex(index));
        return poses;
    }
};

using DonutBoxMechBlockImporterV20 = LegacyGoalBlockImporter<DonutBoxMechBlockImporter<DonutBoxMechBlockDataV20>>;
using DonutBoxMechBlockImporterV44 = LegacyGoalBlockImporter<DonutBoxMechBlockImporter<DonutBoxMechBlockDataV44>>;
using DonutBoxMechBlockImporterV55 = DonutBoxMechBlockImporter<DonutBoxMechBlockDataV55>;
using DonutBoxMechBlockImporterV73 = DonutBoxMechBlockImporter<DonutBoxMechBlockDataV73>;

} // namespace Norvellan::Match3
