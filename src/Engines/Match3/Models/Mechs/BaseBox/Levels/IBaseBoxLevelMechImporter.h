#pragma once

#include "Engines/Match3/Models/Mechs/BaseBox/Levels/BaseBoxLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What a box block importer hands its level mech.
class IBaseBoxLevelMechImporter {
public:
    virtual ~IBaseBoxLevelMechImporter() = default;
    virtual std::vector<BaseBoxLevelMech::BaseBox> EnumerateBoxes() const = 0;
};

} // namespace Norvellan::Match3
