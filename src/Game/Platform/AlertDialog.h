#pragma once

#include <functional>
#include <string>

namespace Norvellan::Game {

// The device's own one-button alert, for the moments no game window can be
// built. This platform has none: the alert goes to the log as an error and
// its button counts as pressed at once, so its action (in the game's use,
// quitting) still runs.
class AlertDialog {
public:
    static void Show(const std::string& title, const std::string& message, const std::string& okBtnText,
                     const std::function<void()>& onOkBtnClick);
};

} // namespace Norvellan::Game
