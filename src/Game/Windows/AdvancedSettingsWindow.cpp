#include "Game/Windows/AdvancedSettingsWindow.h"

#include "Game/App.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Notifications/NotificationService.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/NpcsManager.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Social/Services/AppleSignInService.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/UI/Buttons/IconSwitchButton.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/GameObject.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

namespace Parts = SystemWindowParts;

namespace {

bool AdvancedSettingsWindowAppleSignsIn()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client && client->appleAuthorizeButtonsEnabled
        && (OperatingSystem::IsIPhonePlayer() || OperatingSystem::IsOSXPlayer());
}

} // namespace

AdvancedSettingsWindow::~AdvancedSettingsWindow() = default;

bool AdvancedSettingsWindow::IsSignedIn()
{
    if (OperatingSystem::IsGooglePlayGamesPC() || OperatingSystem::IsChromeOS())
        return false;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    const bool apple = client && client->appleAuthorizeButtonsEnabled;
    const bool facebook = client && client->fbAuthorizeButtonsEnabled;
    const bool facebookIn = FacebookSocialService::Instance().IsLoggedIn();
    if (OperatingSystem::IsIPhonePlayer() && apple && facebook)
        return facebookIn || AppleSignInService::Instance().IsLoggedIn();
    if (OperatingSystem::IsOSXPlayer() && apple)
        return AppleSignInService::Instance().IsLoggedIn();
    return facebookIn;
}

void AdvancedSettingsWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Engine::Transform& root = GetTransform();
    _title = Parts::Find<Engine::Text>(root, "title");
    _description = Parts::Find<Engine::Text>(root, "description");
    _signOutButton = Parts::Find<Engine::Button>(root, SIGN_OUT_BUTTON);
    _notificationsBtn = IconSwitchButton::OfTemplate(Parts::Find<Engine::Button>(root, NOTIFICATIONS_BUTTON));
    if (auto* close = Parts::Find<Engine::Button>(root, "closeButton"))
        SetCloseButton(close);
}

void AdvancedSettingsWindow::Load(std::function<void()> onDone)
{
    FindParts();
    const Game::Locale::WindowsLocale* locale = Locale();
    _mainSettingLocale = locale ? locale->mainSettings : Game::Locale::MainSettings{};
    Parts::SetText(_title, _mainSettingLocale.advancedTitle);
    Parts::SetLabel(_signOutButton, _mainSettingLocale.signOutButton);
    _onClose = std::move(onDone);
    SetSignInState();
}

void AdvancedSettingsWindow::SetSignInState()
{
    const bool signedIn = IsSignedIn();
    Parts::SetText(_description,
                   signedIn ? _mainSettingLocale.signInDescription : _mainSettingLocale.notificationsDescription);
    if (_signOutButton)
        _signOutButton->GetGameObject().SetActive(signedIn);
}

void AdvancedSettingsWindow::PrepareContent()
{
    Window::PrepareContent();
    if (!_notificationsBtn)
        return;
    if (OperatingSystem::IsOSXPlayer()) {
        _notificationsBtn->GetGameObject().SetActive(false);
        return;
    }
    Parts::SetText(Parts::Find<Engine::Text>(GetTransform(), "notificationsLabel"),
                   _mainSettingLocale.notificationsSetting);
    const Player* player = Player::Instance();
    _notificationsBtn->SetState(player && player->Settings() && player->Settings()->IsNotificationsEnabled());
    _notificationsListener = _notificationsBtn->AddListener([this](BaseButton*) { OnNotifications(); });
}

void AdvancedSettingsWindow::AttachListeners()
{
    Window::AttachListeners();
    ListenClick(_signOutButton, [this] { OnSignOut(); });
}

void AdvancedSettingsWindow::OnNotifications()
{
    Player* player = Player::Instance();
    SettingsController* settings = player ? player->Settings() : nullptr;
    if (!settings)
        return;
    settings->SetIsNotificationsEnabled(!settings->IsNotificationsEnabled());
    if (!settings->IsNotificationsEnabled())
        if (App* app = App::Instance())
            if (NotificationService* notifications = app->NotificationService())
                notifications->CancelNotificationsLines();
    _notificationsBtn->SetNativeSize();
}

void AdvancedSettingsWindow::OnSignOut()
{
    if (AdvancedSettingsWindowAppleSignsIn() && AppleSignInService::Instance().IsLoggedIn())
        AppleSignInService::Instance().Logout();
    else
        FacebookSocialService::Instance().Logout();
    SetSignInState();
    if (NpcsManager* npcs = NpcsManager::Instance())
        npcs->Save();
    if (App* app = App::Instance())
        app->TryReloadGame(true, true);
}

void AdvancedSettingsWindow::Close()
{
    Window::Close();
    if (std::function<void()> onClose = std::exchange(_onClose, nullptr))
        onClose();
}

std::string AdvancedSettingsWindow::DescriptionText() const { return Parts::TextOf(_description); }

} // namespace Norvellan::Game
