#pragma once

#include "Engines/Match3/Models/Replays/ISwapReplayLevelData.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

namespace Norvellan::Match3 {

// The swap's level data: only its duration, which no block carries; the
// replay keeps and restores it. 0 means the default of 300 ms.
class SwapLevelMech final : public Match3Core::BaseLevelMech, public ISwapReplayLevelData {
public:
    // The swap block carries no data.
    void Import(Match3Core::IBaseLevelImporter& /*importer*/) override {}

    int SwapDuration() const override { return _swapDuration; }
    void SetSwapDuration(int swapDuration) override { _swapDuration = swapDuration; }

private:
    int _swapDuration = 0;
};

} // namespace Norvellan::Match3
