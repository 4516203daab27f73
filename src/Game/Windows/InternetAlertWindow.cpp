/*
 * Drives two alerts that share parts and a callback but differ in texts and in when the callback
 * runs. Bind finds the parts and wires OK once; each Load binds first, then sets its texts and
 * stores the callback. IAPAlertWindow overrides the timing by running the callback inside Close,
 * before the shared closing starts.
 */
#include "Game/Windows/InternetAlertWindow.h"

#include "Game/Windows/SystemWindowParts.h"

#include <utility>

namespace Norvellan::Game {

InternetAlertWindow::~InternetAlertWindow() = default;

void InternetAlertWindow::Bind()
{
    // Load and the accessors all come through here; the flag keeps OK and the closed event from
    // being subscribed twice.
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _subtitle = SystemWindowParts::Find<Engine::Text>(root, "subtitle");
    _okBtn = SystemWindowParts::Find<Engine::Button>(root, OK_BUTTON);
    // OK has no action of its own: the empty function means it only closes.
    SystemWindowParts::BindClick(_okSubscription, _okBtn, [this] { ActAndClose({}); });
    _closedSubscription = RunOnClosed(_callback);
    SetCloseButton(SystemWindowParts::Find<Engine::Button>(root, CLOSE_BUTTON));
}

void InternetAlertWindow::Load(std::function<void()> callback)
{
    Bind();
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->internetAlert);
    _callback = std::move(callback);
}

void InternetAlertWindow::SetTexts(const Game::Locale::InternetAlert& texts)
{
    SystemWindowParts::SetText(_title, texts.title);
    SystemWindowParts::SetText(_subtitle, texts.subtitle);
    SystemWindowParts::SetLabel(_okBtn, texts.downloadBtn);
}

void IAPAlertWindow::Load(const std::string& place, std::function<void()> callback)
{
    Bind();
    _place = place;
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->iapAlert);
    _callback = std::move(callback);
}

// The callback is taken out before it runs, so a repeated Close, even one made from inside the
// callback, does not run it again.
void IAPAlertWindow::Close()
{
    // The caller acts while the alert is still on screen.
    if (std::function<void()> callback = std::exchange(_callback, nullptr))
        callback();
    InternetAlertWindow::Close();
}

Engine::Button* InternetAlertWindow::OkButton()
{
    // Binding here lets the button be fetched before Load has run.
    Bind();
    return _okBtn;
}

std::string InternetAlertWindow::TitleText()
{
    Bind();
    return SystemWindowParts::TextOf(_title);
}

std::string InternetAlertWindow::SubtitleText()
{
    Bind();
    return SystemWindowParts::TextOf(_subtitle);
}

} // namespace Norvellan::Game
