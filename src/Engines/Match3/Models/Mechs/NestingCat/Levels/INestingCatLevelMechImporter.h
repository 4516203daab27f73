#pragma once

#include "Engines/Match3/Models/Mechs/NestingCat/Levels/NestingCatLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the nesting-cat level data reads from its block importer.
class INestingCatLevelMechImporter {
public:
    virtual ~INestingCatLevelMechImporter() = default;
    virtual std::vector<NestingCatLevelMech::NestingCat> EnumerateCats() const = 0;
};

} // namespace Norvellan::Match3
