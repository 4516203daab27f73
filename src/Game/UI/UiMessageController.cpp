#include "Game/UI/UiMessageController.h"

#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "Scene/GameObject.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

void UiMessageController::ShowMessage(const std::string& text)
{
    if (_isShowingText)
        return;
    _isShowingText = true;
    if (_message)
        _message->SetText(text);
    SetShown(true);
    KillHide();
    _tween = Core::DOVirtualDbg::DelayedCall("UiMessageController :: ShowMessage", DELAY_BEFORE_HIDE,
                                             [this] { HideMessage(); });
}

void UiMessageController::HideMessage()
{
    SetShown(false);
    _isShowingText = false;
}

void UiMessageController::OnDestroy()
{
    _isShowingText = false;
    KillHide();
}

void UiMessageController::SetShown(bool shown)
{
    if (_shown)
        _shown->SetActive(shown);
    else if (_message)
        _message->GetGameObject().SetActive(shown);
}

void UiMessageController::KillHide()
{
    if (_tween)
        _tween->Kill();
    _tween.reset();
}

} // namespace Norvellan::Game
