#pragma once

#include "Engines/Match3/Models/Mechs/Kite/Levels/KiteLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the kite level data reads from its block importer.
class IKiteLevelMechImporter {
public:
    virtual ~IKiteLevelMechImporter() = default;
    virtual int GetMaxOnBoardKiteCount() const = 0;
    virtual std::vector<KiteLevelMech::Kite> EnumerateKites() const = 0;
    virtual std::vector<Match3Core::GridCell> EnumerateGeneratorPoses() const = 0;
    virtual float GetGenerationProbability() const = 0;
};

} // namespace Norvellan::Match3
