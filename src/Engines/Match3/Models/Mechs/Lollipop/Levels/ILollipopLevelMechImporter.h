#pragma once

#include "Engines/Match3/Models/Mechs/Lollipop/Levels/LollipopLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the lollipop level data reads from its block importer.
class ILollipopLevelMechImporter {
public:
    virtual ~ILollipopLevelMechImporter() = default;
    virtual int GetMaxTotalLollipopCount() const = 0;
    virtual int GetMaxOnBoardLollipopCount() const = 0;
    virtual std::vector<LollipopLevelMech::Lollipop> EnumerateLollipops() const = 0;
};

} // namespace Norvellan::Match3
