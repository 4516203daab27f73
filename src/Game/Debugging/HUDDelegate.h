#pragma once

namespace Norvellan::Game {

// The debug HUD's entry point. This build has no HUD yet: showing it is
// logged and counted, so the server's admin flag can be seen to reach it.
class HUDDelegate {
public:
    HUDDelegate() = delete;

    static void Show();
    static int ShowCount();
    // Tests only.
    static void ResetForTests();
};

} // namespace Norvellan::Game
