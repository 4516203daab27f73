#pragma once

#include "Engines/Match3/Models/Mechs/Gift/Levels/GiftLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What a gift block importer hands its level mech.
class IGiftLevelMechImporter {
public:
    virtual ~IGiftLevelMechImporter() = default;
    virtual std::vector<GiftLevelMech::Gift> EnumerateGifts() const = 0;
};

} // namespace Norvellan::Match3
