/*
 * Turns the parsed version 71 safe block into the level records that the safe level data asks for
 * through ISafeLevelMechImporter.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Safe/Levels/ISafeLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Safe/Levels/Importers/Json/SafeMechBlockDataV71.h"
#include "Engines/Match3/Models/Mechs/Safe/Safe.h"

namespace Norvellan::Match3 {

class SafeMechBlockImporterV71 final : public ElementBlockImporter<SafeMechBlockDataV71>, public ISafeLevelMechImporter {
public:
    SafeMechBlockImporterV71() : ElementBlockImporter(MechId::SAFE, "SafeMechBlockImporter") {}

    std::vector<SafeLevelMech::Safe> EnumerateSafes() const override
    {
        std::vector<SafeLevelMech::Safe> safes;
        // The block gives just a cell index, which the board area turns into the top-left cell;
        // both sides come from Safe::SIZE. The level is passed on as written, and the block's
        // order is kept.
        for (const auto& data : Data().safes)
            safes.push_back({{BoardArea().GetCellByIndex(data.p), Safe::SIZE, Safe::SIZE}, data.l});
        return safes;
    }
};

} // namespace Norvellan::Match3
