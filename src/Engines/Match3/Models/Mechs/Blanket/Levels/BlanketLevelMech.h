/*
 * Holds a level's blanket data between its import and its use; Dispose empties both lists.
 */
#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's blankets and their buttons, in block order.
class BlanketLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Button {
        Match3Core::GridCell Pos;
        // The default 0 lies below level 1, the lowest that the JSON record's Check accepts, so it
        // never stands for a valid button.
        int Level = 0;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override
    {
        BlanketRects.clear();
        Buttons.clear();
    }

    std::vector<Match3Core::GridRect> BlanketRects;
    std::vector<Button> Buttons;
};

} // namespace Norvellan::Match3
