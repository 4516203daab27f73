/*
 * Carries a debug hit on a cell edge, passing the edge through the replay as a single value.
 */
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEdgeHitAction.h"

#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

// The edge may be the default one, to be replaced when the parameters are read.
DbgEdgeHitAction::DbgEdgeHitAction(const Match3Core::GridEdge& edge)
    : BaseInputAction(InputActionId::DBG_EDGE_HIT), Edge(edge)
{
}

std::string DbgEdgeHitAction::PerformToString() const
{
    return "dbg hit edge " + Edge.ToString();
}

void DbgEdgeHitAction::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    // Must stay paired with ReadCellEdge below, or parameters read afterwards would be misaligned.
    writer.WriteCellEdge(Edge);
}

void DbgEdgeHitAction::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    Edge = reader.ReadCellEdge();
}

} // namespace Norvellan::Match3
