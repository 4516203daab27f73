#pragma once

#include "Game/Windows/NoticeWindow.h"

namespace Norvellan::Game {

// The invitation to bring a friend; nothing in the game opens it. Its invite
// button only closes it.
class ReferalWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "ReferalWindow";
    static constexpr const char* INVITE_BUTTON = "inviteBtn";

    ReferalWindow() : NoticeWindow(INVITE_BUTTON) {}

    void Load() { Bind(); }
};

} // namespace Norvellan::Game
