#pragma once

#include "Engines/Match3/Models/Mechs/Tv/Levels/TvLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the TV level data reads from its block importer.
class ITvLevelMechImporter {
public:
    virtual ~ITvLevelMechImporter() = default;
    virtual std::vector<TvLevelMech::Tv> EnumerateTvs() const = 0;
};

} // namespace Norvellan::Match3
