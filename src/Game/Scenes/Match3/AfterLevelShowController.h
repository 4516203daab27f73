#pragma once

#include "Game/Scenes/Match3/StartLevelBoostInfo.h"

#include <functional>
#include <memory>
#include <optional>

namespace Norvellan::Core {
class SerialProcess;
}

namespace Norvellan::Game {

// What follows a finished round: rewards, overlays, offers and windows, run
// as one serial process, then the answer to the scene: whether to offer the
// restart window, and the hint boost the player took. Lives for one round end.
class AfterLevelShowController {
public:
    // (showRestartLevelWindow, boost)
    using Done = std::function<void(bool, std::optional<BoostLibItem>)>;

    virtual ~AfterLevelShowController();

    // Keeps onDone, which is called once, when the sequence has run.
    virtual void BeginShow(bool isManual, Done onDone);

    Done OnDone;

protected:
    AfterLevelShowController();

    virtual void FinishShow() = 0;
    // Runs the sequence's steps; FinishShow when the last has completed.
    void RunSequence();
    Core::SerialProcess& Sequence() { return *_sequence; }

private:
    std::unique_ptr<Core::SerialProcess> _sequence;
};

} // namespace Norvellan::Game
