#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The snow globe element's level data: its placed globes and the two limits.
class SnowGlobeLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct SnowGlobe {
        Match3Core::GridCell Pos;
        int Level = 0;
        // 0: drawn at load.
        int Variation = 0;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    int MaxTotalGlobes = 0;
    // Below 1 there is no limit.
    int MaxGlobesOnBoard = 0;
    std::vector<SnowGlobe> Globes;
};

// What the snow globe level data reads from its block importer.
class ISnowGlobeLevelMechImporter {
public:
    virtual ~ISnowGlobeLevelMechImporter() = default;
    virtual int GetMaxTotalGlobesCount() const = 0;
    virtual int GetMaxOnBoardGlobesCount() const = 0;
    virtual std::vector<SnowGlobeLevelMech::SnowGlobe> EnumerateGlobes() const = 0;
};

} // namespace Norvellan::Match3
