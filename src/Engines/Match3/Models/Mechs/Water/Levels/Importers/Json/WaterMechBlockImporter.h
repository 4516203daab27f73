/*
 * Adapts the versioned water records to the one interface the level data imports from.
 * WaterCheckedBlockData adds the checks and legacy goal that depend on a version's CODING, and
 * WaterMechBlockImporter converts the record's raw numbers into tiles and limits. The aliases for
 * versions 20 to 52 are wrapped in the legacy goal importer, while 55 is used bare.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/IWaterLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/Importers/Json/WaterMechBlockData.h"

#include <string>

namespace Norvellan::Match3 {

// A version's record with the checks and legacy goal of its direction coding.
template <class TData>
struct WaterCheckedBlockData final : TData {
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
    {
        // The record's own answer on whether a goal is declared is passed on, so an unused goalDir
        // cannot fail the check.
        WaterBlockRecord::Check(importerName, boardArea, TData::CODING, this->DeclaresLegacyGoal());
    }
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const
    {
        // LegacyGoalDir is called only for a declared goal, because version 52 builds it from
        // goalDir, which Check leaves unchecked otherwise. UP is just a filler that the undeclared
        // case ignores.
        return WaterBlockRecord::LegacyGoals(declared, declared ? this->LegacyGoalDir() : Match3Core::GridDir::UP);
    }
};

// A water block importer over its version's record TData.
template <class TData>
class WaterMechBlockImporter : public ElementBlockImporter<WaterCheckedBlockData<TData>>, public IWaterLevelMechImporter {
public:
    WaterMechBlockImporter()
        : ElementBlockImporter<WaterCheckedBlockData<TData>>(MechId::WATER, "WaterMechBlockImporter")
    {
    }

    bool GetIsOn() const override { return this->Data().on; }
    std::vector<WaterLevelMech::Tile> EnumerateTiles() const override
    {
        std::vector<WaterLevelMech::Tile> tiles;
        // A colour of 3 is kept as 3, while 0 or below becomes no colour, leaving the choice to
        // the painter. The cell lookup relies on Check having confirmed that p lies inside the
        // board area.
        for (const WaterBlockRecord::TileData& tile : this->Data().tiles)
            tiles.push_back({this->BoardArea().GetCellByIndex(tile.p),
                             tile.c > 0 ? std::optional<int>(tile.c) : std::nullopt,
                             WaterBlockRecord::TileDir(tile, TData::CODING)});
        return tiles;
    }
    int GetMaxOnBoardCanCount() const override { return this->Data().maxCansOnBoard; }
    // Version 20 has no sponges: it reads 0.
    int GetMaxOnBoardSpongeCount() const override { return this->Data().maxSpongesOnBoard; }
    int GetStartDrownedRow() const override { return this->Data().row; }
};

using WaterMechBlockImporterV20 = LegacyGoalBlockImporter<WaterMechBlockImporter<WaterMechBlockDataV20>>;
using WaterMechBlockImporterV21 = LegacyGoalBlockImporter<WaterMechBlockImporter<WaterMechBlockDataV21>>;
using WaterMechBlockImporterV44 = LegacyGoalBlockImporter<WaterMechBlockImporter<WaterMechBlockDataV44>>;
using WaterMechBlockImporterV52 = LegacyGoalBlockImporter<WaterMechBlockImporter<WaterMechBlockDataV52>>;
// Version 55 has no goal of its own.
using WaterMechBlockImporterV55 = WaterMechBlockImporter<WaterMechBlockDataV55>;

} // namespace Norvellan::Match3
