#pragma once

#include <functional>
#include <string>

namespace Norvellan::Game {

// The device's own one-button alert, for the moments no game window can be
// built. It goes to the log as an error and, where the desktop's window gives
// a message box, shows there until dismissed; then its button counts as
// pressed, so its action (in the game's use, quitting) runs after the player
// has read it.
class AlertDialog {
public:
    using MessageBox = std::function<void(const std::string& title, const std::string& message)>;

    static void Show(const std::string& title, const std::string& message, const std::string& okBtnText,
                     const std::function<void()>& onOkBtnClick);
    // The window's blocking message box; none (headless) logs only.
    static void SetMessageBox(MessageBox box);
};

} // namespace Norvellan::Game
