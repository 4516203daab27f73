#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

namespace Norvellan::Match3 {

// Debug: one strong hit on the side shared by two cells (walls and other
// edge elements).
class DbgEdgeHitAction final : public Match3Core::BaseInputAction {
public:
    explicit DbgEdgeHitAction(const Match3Core::GridEdge& edge = {});

    std::string PerformToString() const override;
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    Match3Core::GridEdge Edge;
};

} // namespace Norvellan::Match3
