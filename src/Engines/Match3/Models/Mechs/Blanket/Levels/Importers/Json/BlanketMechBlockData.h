#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A cover's rectangle in a block: p the top-left cell index, w columns, h rows.
struct CoverRectData {
    int p = 0;
    int w = 0;
    int h = 0;

    Match3Core::GridRect ToRect(const Match3Core::GridRect& boardArea) const
    {
        return {boardArea.GetCellByIndex(p), h, w};
    }
    // Code 2 naming the importer unless the rectangle has a cell and lies
    // wholly in the board area.
    void Check(const std::string& importerName, std::string_view coverKind, const Match3Core::GridRect& boardArea) const;
};

// A blanket's button: p the cell index, l its level.
struct BlanketButtonData {
    int p = 0;
    int l = 0;
};

// The fields of a blanket block; each version reads the ones it has.
struct BlanketBlockRecord {
    std::vector<CoverRectData> blankets;
    std::vector<BlanketButtonData> buttons;
    int goal = 0;

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, bool hasGoal);
    // Every rectangle on the board area, every button at level 1 or 2 inside
    // some blanket, else code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal, every button, when the block declares it.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 44: "goal" 1 declares the blanket goal.
struct BlanketMechBlockDataV44 final : Match3Core::IBlockData, BlanketBlockRecord {
    int Version() const override { return 44; }
    int GetMinRequiredVersion() const override { return 44; }
    void ReadJsonText(std::string_view text) { ReadFields(text, true); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct BlanketMechBlockDataV55 final : Match3Core::IBlockData, BlanketBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, false); }
};

} // namespace Norvellan::Match3
