/*
 * Adapts a parsed lollipop box block to the boxes that the level data reads. The template works on
 * the record of either version, since both share the same box fields. Version 53 is wrapped once
 * more for the goal it carries, and version 55 uses the template as it is.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/ILollipopBoxLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/Importers/Json/LollipopBoxMechBlockData.h"

#include <optional>

namespace Norvellan::Match3 {

// A lollipop box block importer over its version's record TData.
template <class TData>
class LollipopBoxMechBlockImporter : public ElementBlockImporter<TData>, public ILollipopBoxLevelMechImporter {
public:
    LollipopBoxMechBlockImporter() : ElementBlockImporter<TData>(MechId::LOLLIPOP_BOX, "LollipopBoxMechBlockImporter") {}

    // Cell indices become board positions without a range test here; the record's Check is what
    // holds them inside the board area.
    std::vector<LollipopBoxLevelMech::Box> EnumerateBoxes() const override
    {
        using MarkType = LollipopBoxLevelMech::BoxGenerationCellMarkType;
        std::vector<LollipopBoxLevelMech::Box> boxes;
        for (const auto& data : this->Data().boxes) {
            LollipopBoxLevelMech::Box& box = boxes.emplace_back();
            box.Pos = this->BoardArea().GetCellByIndex(data.p);
            box.Level = data.l;
            // Only 0 turns into no value, so ic [0, 3, -1] gives a colour to draw, colour 3 and a
            // grey lollipop.
            for (const int colorId : data.ic)
                box.ItemColors.push_back(colorId == 0 ? std::nullopt : std::optional<int>(colorId));
            // Indexing the map creates the entry even when pcl is empty, and the same goes for
            // hpcl below.
            auto& prohibited = box.MarkCellPosesByType[MarkType::Prohibition];
            for (const int index : data.pcl)
                prohibited.push_back(this->BoardArea().GetCellByIndex(index));
            auto& preferred = box.MarkCellPosesByType[MarkType::HighPriority];
            for (const int index : data.hpcl)
                preferred.push_back(this->BoardArea().GetCellByIndex(index));
        }
        return boxes;
    }
};

using LollipopBoxMechBlockImporterV53 = LegacyGoalBlockImporter<LollipopBoxMechBlockImporter<LollipopBoxMechBlockDataV53>>;
// Version 55 has no goal of its own.
using LollipopBoxMechBlockImporterV55 = LollipopBoxMechBlockImporter<LollipopBoxMechBlockDataV55>;

} // namespace Norvellan::Match3
