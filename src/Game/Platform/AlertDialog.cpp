#include "Game/Platform/AlertDialog.h"

#include "Core/Log.h"

namespace Norvellan::Game {

void AlertDialog::Show(const std::string& title, const std::string& message, const std::string& okBtnText,
                       const std::function<void()>& onOkBtnClick)
{
    Engine::Log::Error("AlertDialog: " + title + ": " + message + " [" + okBtnText + "]");
    if (onOkBtnClick)
        onOkBtnClick();
}

} // namespace Norvellan::Game
