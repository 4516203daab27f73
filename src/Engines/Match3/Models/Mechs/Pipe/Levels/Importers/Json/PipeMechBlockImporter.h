#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Pipe/Levels/IPipeLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Pipe/Levels/Importers/Json/PipeMechBlockData.h"

namespace Norvellan::Match3 {

// A pipe block importer over its version's record TData; neither version
// has a goal.
template <class TData>
class PipeMechBlockImporter final : public ElementBlockImporter<TData>, public IPipeLevelMechImporter {
public:
    PipeMechBlockImporter() : ElementBlockImporter<TData>(MechId::PIPE, "PipeMechBlockImporter") {}

    std::vector<Match3Core::GridEdge> EnumeratePipeEdges() const override
    {
        return this->Data().Edges(this->BoardArea());
    }
};

} // namespace Norvellan::Match3
