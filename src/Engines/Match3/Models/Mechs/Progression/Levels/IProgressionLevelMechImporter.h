#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"

#include <vector>

namespace Norvellan::Match3 {

// What the progression level data reads from its block importer.
class IProgressionLevelMechImporter {
public:
    virtual ~IProgressionLevelMechImporter() = default;
    virtual std::vector<Match3Core::GridRect> GetPages() const = 0;
    // Reported by every version; the round does not use it.
    virtual bool GetIsSingleMode() const = 0;
};

} // namespace Norvellan::Match3
