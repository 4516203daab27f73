#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The base of the guidable elements' descriptors: their level data, and the
// block versions 36, 44 and 55 that every such element reads. An element
// asks this first and adds importers for versions of its own. A round holds
// at most one goal of such an element.
class GuidableTileMechDescriptor : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    // The element's GuidableTileLevelMech.
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Versions 36, 44 and 55 with the element's id; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }

protected:
    explicit GuidableTileMechDescriptor(int mechId) : MechDescriptor(mechId) {}
};

} // namespace Norvellan::Match3
