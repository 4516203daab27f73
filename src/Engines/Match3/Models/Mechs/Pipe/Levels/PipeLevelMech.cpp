/*
 * Copies the edges of the level's pipe block into a list for the pipe mech to load. Repeated edges
 * stay in the list; PipeMech::AddPipe skips them.
 */
#include "Engines/Match3/Models/Mechs/Pipe/Levels/PipeLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Pipe/Levels/IPipeLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void PipeLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IPipeLevelMechImporter>(MechId::PIPE);
    for (const Match3Core::GridEdge& edge : blockImporter.EnumeratePipeEdges())
        PipeEdges.push_back(edge);
}

} // namespace Norvellan::Match3
