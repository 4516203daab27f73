#pragma once

#include "Engines/Match3/Models/Mechs/Safe/Levels/SafeLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the safe level data reads from its block importer.
class ISafeLevelMechImporter {
public:
    virtual ~ISafeLevelMechImporter() = default;
    virtual std::vector<SafeLevelMech::Safe> EnumerateSafes() const = 0;
};

} // namespace Norvellan::Match3
