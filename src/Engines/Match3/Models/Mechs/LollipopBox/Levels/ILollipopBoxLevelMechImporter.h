#pragma once

#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/LollipopBoxLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the lollipop box level data reads from its block importer.
class ILollipopBoxLevelMechImporter {
public:
    virtual ~ILollipopBoxLevelMechImporter() = default;
    virtual std::vector<LollipopBoxLevelMech::Box> EnumerateBoxes() const = 0;
};

} // namespace Norvellan::Match3
