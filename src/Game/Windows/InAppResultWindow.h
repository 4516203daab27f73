#pragma once

#include "Game/Windows/NoticeWindow.h"

namespace Norvellan::Game {

// A purchase ended cancelled: the locale's bank_canceled texts; "acceptBtn" closes it.
class InAppResultWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "InAppResultWindow";
    static constexpr const char* ACCEPT_BUTTON = "acceptBtn";

    InAppResultWindow() : NoticeWindow(ACCEPT_BUTTON) {}

    void Load();
};

} // namespace Norvellan::Game
