/*
 * Shows a short message on a plate and hides it again after a fixed delay. Create builds the
 * holder, plate and controller and leaves the plate hidden. ShowMessage turns it on and schedules
 * HideMessage, which also lets the next message in.
 */
#include "Game/UI/UiMessageController.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "Game/UI/LevelConditionItem.h"
#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

UiMessageController* UiMessageController::Create(Core::IAssetFactory& ui, Engine::Transform& parent)
{
    // The controller stays on an active object over the whole canvas, where
    // the scene's search for it looks; only the plate under it shows and hides.
    Engine::RectTransform* holder = LevelConditionItem::MakeRect(NAME, parent, {}, {});
    holder->SetAnchorMin({0.0f, 0.0f});
    holder->SetAnchorMax({1.0f, 1.0f});
    Engine::GameObject* plate = ui.InstantiateObject(PREFAB, holder, false);
    // Without a plate the holder is destroyed again, so a failed Create leaves no empty object
    // behind; the caller gets null.
    if (!plate) {
        Engine::Object::Destroy(&holder->GetGameObject());
        return nullptr;
    }
    auto* line = holder->GetGameObject().AddComponent<UiMessageController>();
    Engine::GameObject* text = plate->FindInChildren(TEXT, true);
    line->SetMessage(text ? text->GetComponent<Engine::Text>() : nullptr, plate);
    line->HideMessage();
    return line;
}

void UiMessageController::ShowMessage(const std::string& text)
{
    // A message that arrives while another is up is dropped, neither queued nor swapped in.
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
    // The delayed call captures this, so it must not outlive the controller.
    KillHide();
}

void UiMessageController::SetShown(bool shown)
{
    // The plate is switched as a whole; the label's own object stands in when there is no plate.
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
