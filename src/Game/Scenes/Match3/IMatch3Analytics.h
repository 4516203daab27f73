#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// The analytics events the match-3 scene logs itself; while it lives it is Instance.
class IMatch3Analytics : public LiveInstance<IMatch3Analytics> {
public:
    // First-time-user steps.
    enum class EFtuePlace { FinishDownloadFirstCoreLevel = 15 };

    virtual ~IMatch3Analytics() = default;

    // "START_LEVEL" on the default channel, with the start-boost spend and the attempt.
    virtual void LogStartLevel() = 0;
    // Logs the step once per player.
    virtual void TryLogFtueAction(EFtuePlace place) = 0;
};

} // namespace Norvellan::Game
