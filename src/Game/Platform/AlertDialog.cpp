#include "Game/Platform/AlertDialog.h"

#include "Core/Log.h"

#include <utility>

namespace Norvellan::Game {

namespace {

AlertDialog::MessageBox& AlertDialogBox()
{
    static AlertDialog::MessageBox box;
    return box;
}

} // namespace

void AlertDialog::SetMessageBox(MessageBox box)
{
    AlertDialogBox() = std::move(box);
}

void AlertDialog::Show(const std::string& title, const std::string& message, const std::string& okBtnText,
                       const std::function<void()>& onOkBtnClick)
{
    Engine::Log::Error("AlertDialog: " + title + ": " + message + " [" + okBtnText + "]");
    if (const MessageBox& box = AlertDialogBox())
        box(title, message);
    if (onOkBtnClick)
        onOkBtnClick();
}

} // namespace Norvellan::Game
