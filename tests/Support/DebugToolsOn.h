#pragma once

#include "Game/Debugging/DebugTools.h"

namespace TestSupport {

// The tester's tools are on (the app's --debug) while it lives.
struct DebugToolsOn {
    DebugToolsOn() { Norvellan::Game::DebugTools::SetEnabled(true); }
    ~DebugToolsOn() { Norvellan::Game::DebugTools::SetEnabled(false); }
    DebugToolsOn(const DebugToolsOn&) = delete;
    DebugToolsOn& operator=(const DebugToolsOn&) = delete;
};

} // namespace TestSupport
