#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <string>

namespace Norvellan::Game {

// Where the turn log sends its records: the analytics controller's per-turn
// event, which adds the level statistics and the attempt itself. While it
// lives it is Instance.
class ITurnLogSink : public LiveInstance<ITurnLogSink> {
public:
    virtual ~ITurnLogSink() = default;

    virtual void LogTurnLevel(const std::string& turnStatus, int succeedMatchCount) = 0;
};

} // namespace Norvellan::Game
