#pragma once

#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

namespace Norvellan::Match3 {

// Debug: adds turns to the budget (or takes them away). The replay stores
// the delta plus 128 as one byte, so the constructor keeps it in -127..127.
class DbgChangeTurnsAction final : public Match3Core::BaseInputAction {
public:
    static constexpr int MAX_DELTA = 127;

    explicit DbgChangeTurnsAction(int deltaCount = 0);

    std::string PerformToString() const override;
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    int DeltaCount;
};

} // namespace Norvellan::Match3
