#pragma once

#include "Engines/Match3/Models/Mechs/Tutorial/Levels/TutorialLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the tutorial level data reads from its block importer.
class ITutorialLevelMechImporter {
public:
    virtual ~ITutorialLevelMechImporter() = default;
    // The block's steps in record order.
    virtual std::vector<TutorialLevelMech::ActionsSet> EnumerateActionsSets() const = 0;
};

} // namespace Norvellan::Match3
