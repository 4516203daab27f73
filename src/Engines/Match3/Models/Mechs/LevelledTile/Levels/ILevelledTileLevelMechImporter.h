#pragma once

#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/LevelledTileLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What a levelled tile element's level data reads from its block importer.
class ILevelledTileLevelMechImporter {
public:
    virtual ~ILevelledTileLevelMechImporter() = default;
    virtual int GetMaxTotalCount() const = 0;
    virtual int GetMaxOnBoardCount() const = 0;
    virtual std::vector<LevelledTileLevelMech::Item> EnumerateItems() const = 0;
    virtual bool GetAltModeEnabled() const = 0;
};

} // namespace Norvellan::Match3
