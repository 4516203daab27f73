/*
 * Shows two web-build windows: an alert whose button runs a save request supplied by the caller,
 * and a plain wait message. In the alert, a press goes from OnCheck to the request, whose answer
 * comes back through a lambda that closes the window or unlocks the button. Each Load raises
 * _opening, which ties an answer to the opening that asked for it. Both windows run their closing
 * callback through RunOnClosed.
 */
#include "Game/Windows/WebGLAlertWindow.h"

#include "Game/Windows/SystemWindowParts.h"
#include "Scene/Object.h"

#include <utility>

namespace Norvellan::Game {

namespace {

// Returns null for a path that is not found; ShowLoading and IsLoading check for that.
Engine::GameObject* WebGLAlertWindowPart(Engine::Transform& root, const char* path)
{
    Engine::Transform* found = root.Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

} // namespace

WebGLAlertWindow::~WebGLAlertWindow() = default;

void WebGLAlertWindow::Bind()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _checkBtn = SystemWindowParts::Find<Engine::Button>(root, CHECK_BUTTON);
    _alertIcon = WebGLAlertWindowPart(root, "alertIcon");
    _loadingIcon = WebGLAlertWindowPart(root, "loadingIcon");
    SystemWindowParts::BindClick(_checkSubscription, _checkBtn, [this] { OnCheck(); });
    // RunOnClosed keeps a reference to _callback and reads it at closing time. One subscription
    // therefore serves later Loads too, which only replace the member's content.
    _closedSubscription = RunOnClosed(_callback);
}

void WebGLAlertWindow::Load(std::function<void()> callback, RequestCallback requestCallback)
{
    Bind();
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    ++_opening;
    _callback = std::move(callback);
    _requestCallback = std::move(requestCallback);
    Engine::Transform& root = GetTransform();
    const Game::Locale::WindowsLocale* texts = Locale();
    // Until the locale is available, the default-constructed texts are used.
    const Game::Locale::WebGLAlert alert = texts ? texts->webGLAlert : Game::Locale::WebGLAlert{};
    SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "title"), alert.title);
    SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "description"), alert.description);
    SystemWindowParts::SetLabel(_checkBtn, alert.button);
    // An earlier opening may have ended with the button locked and the loading icon on, since a
    // true answer closes without resetting the button.
    ShowLoading(false);
    if (_checkBtn)
        _checkBtn->SetInteractable(true);
}

void WebGLAlertWindow::ShowLoading(bool loading)
{
    if (_alertIcon)
        _alertIcon->SetActive(!loading);
    if (_loadingIcon)
        _loadingIcon->SetActive(loading);
}

void WebGLAlertWindow::OnCheck()
{
    // The disabled button doubles as the mark of a running request, so a second press cannot start
    // another.
    if (State() != WindowState::Open || (_checkBtn && !_checkBtn->Interactable()))
        return;
    if (_checkBtn)
        _checkBtn->SetInteractable(false);
    ShowLoading(true);
    // With no request to run, no answer would ever come to unlock the button, so it is unlocked
    // here.
    if (!_requestCallback) {
        ShowLoading(false);
        if (_checkBtn)
            _checkBtn->SetInteractable(true);
        return;
    }
    // If the request starts at opening 1 and Load runs again, _opening is 2 when the answer
    // arrives; 1 differs from 2, so the new opening is left alone.
    const int opening = _opening;
    // The answer may come after the window is gone.
    Engine::Ref<WebGLAlertWindow> self = this;
    _requestCallback([self, opening](bool saved) {
        WebGLAlertWindow* window = self.Get();
        if (!window || window->_opening != opening)
            return;
        window->ShowLoading(false);
        if (saved)
            window->Close();
        else if (window->_checkBtn)
            window->_checkBtn->SetInteractable(true);
    });
}

Engine::Button* WebGLAlertWindow::CheckButton()
{
    Bind();
    return _checkBtn;
}

bool WebGLAlertWindow::IsLoading()
{
    Bind();
    return _loadingIcon && _loadingIcon->ActiveSelf();
}

WebGLWaitForResponseWindow::~WebGLWaitForResponseWindow() = default;

void WebGLWaitForResponseWindow::Load(std::function<void()> onClose)
{
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    Engine::Transform& root = GetTransform();
    const Game::Locale::WindowsLocale* texts = Locale();
    const Game::Locale::WebGLSaveData wait = texts ? texts->webGLSaveData : Game::Locale::WebGLSaveData{};
    SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "title"), wait.title);
    SystemWindowParts::SetText(SystemWindowParts::Find<Engine::Text>(root, "description"), wait.description);
    _onClose = std::move(onClose);
    // The subscription reads _onClose when the window closes, so a repeated Load only has to
    // replace that member.
    if (!_closedSubscription.IsSubscribed())
        _closedSubscription = RunOnClosed(_onClose);
}

} // namespace Norvellan::Game
