#pragma once

#include "Engines/Match3/Models/Mechs/Cover/Levels/Importers/Json/CoverRectData.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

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
