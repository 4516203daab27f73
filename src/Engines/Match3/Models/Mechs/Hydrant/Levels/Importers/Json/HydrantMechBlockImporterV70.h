/*
 * Turns the block's numbers into level hydrants, mapping a cell index through the board area and
 * an outlet id to a direction. The list is built anew on each call, and the block data stays as it
 * was read.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/IHydrantLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/Importers/Json/HydrantMechBlockDataV70.h"

namespace Norvellan::Match3 {

// The hydrant block of version 70; it has no goal.
class HydrantMechBlockImporterV70 final : public ElementBlockImporter<HydrantMechBlockDataV70>,
                                          public IHydrantLevelMechImporter {
public:
    HydrantMechBlockImporterV70() : ElementBlockImporter(MechId::HYDRANT, "HydrantMechBlockImporter") {}

    std::vector<HydrantLevelMech::Hydrant> EnumerateHydrants() const override
    {
        std::vector<HydrantLevelMech::Hydrant> list;
        // An entry with p 7 and od 1, 3 becomes one hydrant on the cell of index 7 with outlets
        // right and left.
        for (const HydrantMechBlockDataV70::HydrantData& data : Data().hydrants) {
            // The reference holds only until the next emplace_back, so each hydrant is completed
            // within its own pass.
            HydrantLevelMech::Hydrant& hydrant = list.emplace_back();
            hydrant.Pos = BoardArea().GetCellByIndex(data.p);
            for (const int id : data.od)
                hydrant.OutletDirs.push_back(Match3Core::GridDir::FromId(id));
        }
        return list;
    }
};

} // namespace Norvellan::Match3
