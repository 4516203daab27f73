#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The fields of an ice-cream block; each version reads the ones it has:
// stands [{p, l}] (l sockets of the first l generator colours) before
// version 82, stands [{p, clrs}] (0: a colour drawn at load) from it on.
struct IceCreamBlockRecord {
    struct IceCreamStandData {
        int p = 0;
        int l = 0;
        std::vector<int> clrs;
    };

    std::vector<IceCreamStandData> stands;
    int goal = 0;

    struct Fields {
        bool hasColors = false;
        bool hasGoal = false;
    };

    // Raises LevelFormatError.
    void ReadFields(std::string_view text, const Fields& fields);
    // Every stand wholly inside the board area, no two on one cell; else
    // loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    // One goal of every socket, in all mode, when declared.
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> LegacyGoals(bool declared) const;
};

// Version 49: goal (exactly 1) declares the goal.
struct IceCreamMechBlockDataV49 final : Match3Core::IBlockData, IceCreamBlockRecord {
    int Version() const override { return 49; }
    int GetMinRequiredVersion() const override { return 49; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, true}); }
    bool DeclaresLegacyGoal() const { return goal == 1; }
};

// Version 55: the goal moved to the goal block.
struct IceCreamMechBlockDataV55 final : Match3Core::IBlockData, IceCreamBlockRecord {
    int Version() const override { return 55; }
    int GetMinRequiredVersion() const override { return 55; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {false, false}); }
};

// Version 82: a colour per socket.
struct IceCreamMechBlockDataV82 final : Match3Core::IBlockData, IceCreamBlockRecord {
    int Version() const override { return 82; }
    int GetMinRequiredVersion() const override { return 82; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {true, false}); }
};

} // namespace Norvellan::Match3
