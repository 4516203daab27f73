/*
 * Binds the notice's parts on first use, whichever method comes first, so its texts and button can
 * be reached even before a Load.
 */
#include "Game/Windows/NoticeWindow.h"

#include <utility>

namespace Norvellan::Game {

NoticeWindow::~NoticeWindow() = default;

void NoticeWindow::Bind()
{
    // Later openings keep the first bindings; without this check each call would look up the parts
    // and subscribe again.
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _parts.Find(root);
    _button = _buttonName ? SystemWindowParts::Find<Engine::Button>(root, _buttonName) : nullptr;
    SystemWindowParts::BindClick(_buttonSubscription, _button, [this] { ActAndClose({}); });
    // NoAdsWindow::Load stores its action only after Bind returns, so _onClose is still empty here
    // at its first opening.
    _closedSubscription = RunOnClosed(_onClose);
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, CLOSE_BUTTON));
}

void NoticeWindow::SetTexts(const std::string& title, const std::string& description, const std::string* label)
{
    Bind();
    SystemWindowParts::SetText(_parts.title, title);
    SystemWindowParts::SetText(_parts.description, description);
    if (label)
        SystemWindowParts::SetLabel(_button, *label);
}

Engine::Button* NoticeWindow::Button()
{
    Bind();
    return _button;
}

std::string NoticeWindow::TitleText()
{
    Bind();
    return SystemWindowParts::TextOf(_parts.title);
}

std::string NoticeWindow::DescriptionText()
{
    Bind();
    return SystemWindowParts::TextOf(_parts.description);
}

} // namespace Norvellan::Game
