#pragma once

#include "CommonCore/Processes/SerialProcess.h"

namespace Norvellan::Game {

// The location chain's hardcore event windows: its information window
// after the before-cutscenes, and its win or end window after theirs; each
// once.
class HardcoreProcess final : public Core::SerialProcess {
public:
    HardcoreProcess();

    void TryShowHardcoreEventInfoWindow(DoneCallback onDone);
    void TryShowHardcoreEventCompleteWindow(DoneCallback onDone);
};

} // namespace Norvellan::Game
