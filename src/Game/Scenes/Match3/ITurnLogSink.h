#pragma once

#include <string>

namespace Norvellan::Game {

// Where the turn log sends its records: the analytics controller's per-turn
// event, which adds the level statistics and the attempt itself. While it
// lives it is Instance.
class ITurnLogSink {
public:
    virtual ~ITurnLogSink();
    ITurnLogSink(const ITurnLogSink&) = delete;
    ITurnLogSink& operator=(const ITurnLogSink&) = delete;

    static ITurnLogSink* Instance();

    virtual void LogTurnLevel(const std::string& turnStatus, int succeedMatchCount) = 0;

protected:
    ITurnLogSink();
};

} // namespace Norvellan::Game
