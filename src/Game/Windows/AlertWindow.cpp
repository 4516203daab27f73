#include "Game/Windows/AlertWindow.h"

#include "Game/Windows/SystemWindowParts.h"
#include "Ui/Image.h"

#include <utility>

namespace Norvellan::Game {

AlertWindow::~AlertWindow() = default;

void AlertWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _parts.Find(root);
    _okBtn = SystemWindowParts::Find<Engine::Button>(root, OK_BUTTON);
    _closeBtn = SystemWindowParts::Find<Engine::Button>(root, CLOSE_AREA);
    SystemWindowParts::BindClick(_okSubscription, _okBtn, [this] { OnClick_OkBtn(_okBtn); });
    SystemWindowParts::BindClick(_closeAreaSubscription, _closeBtn, [this] { OnClick_OkBtn(_closeBtn); });
    _closedSubscription = OnClosed.Subscribe([this](BaseWindow*) { OnClose(); });
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, CLOSE_BUTTON));
}

void AlertWindow::Load(const std::string& title, const std::string* description, const std::string& okLabel,
                       std::function<void()> okClick, std::shared_ptr<const Engine::Sprite> sprite,
                       bool closeByHiderClick, std::function<void()> onClose, bool closeByTriggered,
                       bool hideQuillmereUItoOkClick)
{
    Bind();
    _onOkClick = std::move(okClick);
    SetClosedByHiderClick(closeByHiderClick);
    SetClosedByTriggered(closeByTriggered);
    SystemWindowParts::SetText(_parts.title, title);
    if (description)
        SystemWindowParts::SetText(_parts.description, *description);
    SystemWindowParts::SetLabel(_okBtn, okLabel);
    _onClose = std::move(onClose);
    if (sprite && _parts.picture)
        _parts.picture->SetSprite(std::move(sprite));
    SendOnAllWindowsClosedEvent = true;
    _hideQuillmereUItoOkClick = hideQuillmereUItoOkClick;
    AfterLoad();
}

void AlertWindow::OnClick_OkBtn(Engine::Button*)
{
    // A closing window's buttons stay pressable while it hides.
    if (IsClosingOrClosed())
        return;
    if (_hideQuillmereUItoOkClick)
        SendOnAllWindowsClosedEvent = false;
    if (!ShowAfterClose) {
        std::function<void()> action = std::exchange(_onOkClick, nullptr);
        Close();
        if (action)
            action();
        return;
    }
    if (_onOkClick)
        _onOkClick();
}

void AlertWindow::OnClose()
{
    _onOkClick = nullptr;
    if (std::function<void()> onClose = std::exchange(_onClose, nullptr))
        onClose();
}

Engine::Button* AlertWindow::OkButton()
{
    Bind();
    return _okBtn;
}

std::string AlertWindow::TitleText()
{
    Bind();
    return SystemWindowParts::TextOf(_parts.title);
}

std::string AlertWindow::DescriptionText()
{
    Bind();
    return SystemWindowParts::TextOf(_parts.description);
}

Engine::Image* AlertWindow::Picture()
{
    Bind();
    return _parts.picture;
}

} // namespace Norvellan::Game
