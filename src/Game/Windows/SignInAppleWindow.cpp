/*
 * Fills the sign-in choice with its localized texts and turns a button press into one login. Load
 * stores both callbacks before it attaches the listeners. A press then takes _onDone out of the
 * window and hands it to the chosen service, while _closeClick stays behind for PerformClosed.
 */
#include "Game/Windows/SignInAppleWindow.h"

#include "Game/Platform/OperatingSystem.h"
#include "Game/Social/Services/AppleSignInService.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"

#include <utility>

namespace Norvellan::Game {

SignInAppleWindow::~SignInAppleWindow() = default;

void SignInAppleWindow::FindParts()
{
    // Load and AttachListeners both come here, and the first of them does the lookup.
    if (_partsFound)
        return;
    _partsFound = true;
    Bind();
    Engine::Transform& root = GetTransform();
    _appleButton = SystemWindowParts::Find<Engine::Button>(root, APPLE_BUTTON);
    _fbButton = SystemWindowParts::Find<Engine::Button>(root, FACEBOOK_BUTTON);
}

void SignInAppleWindow::Load(std::function<void(ESocialService)> onDone, std::function<void()> closeClick)
{
    FindParts();
    _onDone = std::move(onDone);
    _closeClick = std::move(closeClick);
    // Without a locale the texts already held in _signInLocale are shown.
    if (const Game::Locale::WindowsLocale* texts = Locale())
        _signInLocale = texts->signIn;
    SetTexts(_signInLocale.title, _signInLocale.description, nullptr);
    SystemWindowParts::SetLabel(_appleButton, _signInLocale.appleBtn);
    SystemWindowParts::SetLabel(_fbButton, _signInLocale.fbBtn);
    if (_fbButton)
        _fbButton->GetGameObject().SetActive(!OperatingSystem::IsOSXPlayer());
    AttachListeners();
}

void SignInAppleWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    FindParts();
    ListenClick(_appleButton, [this] { OnSignIn(ESocialService::Apple); });
    // On a player that is neither macOS nor iPhone the button is shown, but this handler stays
    // empty.
    std::function<void()> facebook;
    if (OperatingSystem::IsIPhonePlayer())
        facebook = [this] { OnSignIn(ESocialService::Facebook); };
    ListenClick(_fbButton, std::move(facebook));
}

void SignInAppleWindow::OnSignIn(ESocialService service)
{
    // A second press during the closing would start another login with an _onDone that is already
    // empty.
    if (IsClosingOrClosed())
        return;
    std::function<void(ESocialService)> onDone = std::exchange(_onDone, nullptr);
    Close();
    if (service == ESocialService::Apple)
        AppleSignInService::Instance().Login(std::move(onDone));
    else
        FacebookSocialService::Instance().Login(std::move(onDone));
}

void SignInAppleWindow::PerformClosed()
{
    NoticeWindow::PerformClosed();
    // Emptied before the call, so a repeated close finds nothing left to run.
    if (std::function<void()> closeClick = std::exchange(_closeClick, nullptr))
        closeClick();
}

} // namespace Norvellan::Game
