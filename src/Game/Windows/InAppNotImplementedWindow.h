#pragma once

#include "Game/Windows/NoticeWindow.h"

#include <functional>

namespace Norvellan::Game {

// Purchases do not exist on this device: the locale's inAppNotImplemented
// texts, closed by its frame; onClose once it has closed.
class InAppNotImplementedWindow : public NoticeWindow {
public:
    static constexpr const char* PREFAB = "InAppNotImplementedWindow";

    InAppNotImplementedWindow() : NoticeWindow(nullptr) {}

    void Load(std::function<void()> onClose);
};

} // namespace Norvellan::Game
