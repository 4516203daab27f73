#pragma once

#include "CommonCore/Processes/SerialProcess.h"

namespace Norvellan::Game {

// The location's chain of automatic windows. It has no steps yet: the
// chain ends at once and the HUD follows.
class QuillmereUiProcess final : public Core::SerialProcess {
public:
    QuillmereUiProcess() = default;
};

} // namespace Norvellan::Game
