#pragma once

#include "Engines/Match3/Models/Mechs/Envelope/Levels/EnvelopeLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What an envelope block importer hands its level mech.
class IEnvelopeLevelMechImporter {
public:
    virtual ~IEnvelopeLevelMechImporter() = default;
    virtual std::vector<EnvelopeLevelMech::Box> EnumerateBoxes() const = 0;
    virtual bool GetAltModeEnabled() const = 0;
};

} // namespace Norvellan::Match3
