#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The goal block's record, versions 55, 76 and 81:
//   {"goals": [{"dmi", "dsi", "smi", "c", "si", "a"}]}
// dmi/dsi the destination mech and its object, smi the provider, c the
// count, si the provider's sub id, a the mode: in version 55 an all-mode
// flag (1 is All, anything else Count), from 76 on the GoalMode value.
// Absent keys read as 0. ReadJsonText raises LevelFormatError.
template <int VERSION>
struct GoalMechBlockData final : Match3Core::IBlockData {
    static_assert(VERSION == 55 || VERSION == 76 || VERSION == 81);

    struct GoalData {
        int dmi = 0;
        int dsi = 0;
        int smi = 0;
        int c = 0;
        int si = 0;
        int a = 0;
    };

    std::vector<GoalData> goals;

    int Version() const override { return VERSION; }
    // Four goals need 81, a Collect goal 76; everything else fits 55.
    int GetMinRequiredVersion() const override;
    void ReadJsonText(std::string_view text);
};

using GoalMechBlockDataV55 = GoalMechBlockData<55>;
using GoalMechBlockDataV76 = GoalMechBlockData<76>;
using GoalMechBlockDataV81 = GoalMechBlockData<81>;

extern template struct GoalMechBlockData<55>;
extern template struct GoalMechBlockData<76>;
extern template struct GoalMechBlockData<81>;

} // namespace Norvellan::Match3
