#pragma once

#include "Engines/Match3/Models/Mechs/Grass/Levels/GrassLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// How the grass's level data reads a grass block.
class IGrassLevelMechImporter {
public:
    virtual ~IGrassLevelMechImporter() = default;
    virtual std::vector<GrassLevelMech::Element> EnumerateElements() const = 0;
};

} // namespace Norvellan::Match3
