#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"

#include <vector>

namespace Norvellan::Match3Core {
class IBaseLevelImporter;
}

namespace Norvellan::Match3 {

// What the generator level data reads from its block importer (versions 20
// and 50). The level importer is passed for what a block version takes from
// other blocks (the bubble probability of version 20).
class IGeneratorLevelMechImporter {
public:
    virtual ~IGeneratorLevelMechImporter() = default;
    virtual std::vector<int> EnumerateGeneratableColorIds() const = 0;
    virtual std::vector<Match3Core::TileVariant> EnumerateTileVariants() const = 0;
    virtual std::vector<GeneratorLayout> EnumerateUsualGeneratorLayouts() const = 0;
    virtual GeneratorLevelMech::GeneratorProps GetUsualGeneratorProps(
        const Match3Core::IBaseLevelImporter& importer) const = 0;
    virtual std::vector<GeneratorLevelMech::CustomGenerator> EnumerateCustomGenerators(
        const Match3Core::IBaseLevelImporter& importer) const = 0;
};

} // namespace Norvellan::Match3
