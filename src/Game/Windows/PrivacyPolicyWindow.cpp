#include "Game/Windows/PrivacyPolicyWindow.h"

#include "Game/Platform/PrivacyPolicyPage.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"

#include <utility>

namespace Norvellan::Game {

PrivacyPolicyWindow::~PrivacyPolicyWindow() = default;

void PrivacyPolicyWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Bind();
    Engine::Transform& root = GetTransform();
    _privacyButton = SystemWindowParts::Find<Engine::Button>(root, PRIVACY_BUTTON);
    _acceptButton = SystemWindowParts::Find<Engine::Button>(root, ACCEPT_BUTTON);
    _cancelButton = SystemWindowParts::Find<Engine::Button>(root, CANCEL_BUTTON);
}

void PrivacyPolicyWindow::Load(bool closeByHiderClick, std::function<void()> onClose,
                               std::function<void()> onAcceptBtn)
{
    FindParts();
    SetClosedByHiderClick(closeByHiderClick);
    if (const Game::Locale::WindowsLocale* texts = Locale()) {
        // The locale gives it no title: the template's picture heads it.
        SetTexts(TitleText(), texts->privacyPolicy.description, nullptr);
        SystemWindowParts::SetLabel(_privacyButton, texts->privacyPolicy.privacyButtonLabel);
        SystemWindowParts::SetLabel(_acceptButton, texts->privacyPolicy.acceptLabel);
        SystemWindowParts::SetLabel(_cancelButton, texts->privacyPolicy.cancelLabel);
    }
    _onClose = std::move(onClose);
    _onAcceptBtn = std::move(onAcceptBtn);
    AttachListeners();
}

void PrivacyPolicyWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    FindParts();
    if (_privacyButton)
        _privacySubscription = _privacyButton->OnClick().Subscribe([] { PrivacyPolicyPage::Open(); });
    if (_acceptButton)
        _acceptSubscription = _acceptButton->OnClick().Subscribe([this] { OnAccept(); });
    if (_cancelButton)
        _cancelSubscription = _cancelButton->OnClick().Subscribe([this] { OnCancel(); });
}

void PrivacyPolicyWindow::DetachListeners()
{
    _privacySubscription.Reset();
    _acceptSubscription.Reset();
    _cancelSubscription.Reset();
    NoticeWindow::DetachListeners();
}

void PrivacyPolicyWindow::OnAccept()
{
    if (IsClosingOrClosed())
        return;
    if (Player* player = Player::Instance())
        player->SetPrivacyPolicyAccept();
    if (std::function<void()> onAccept = std::exchange(_onAcceptBtn, nullptr))
        onAccept();
    Close();
}

void PrivacyPolicyWindow::OnCancel()
{
    if (IsClosingOrClosed())
        return;
    // The alert brings this window back with the same accept action.
    if (GameWindowManager* windows = GameWindowManager::Instance())
        windows->OpenPrivacyPolicyAlertWindow(std::exchange(_onAcceptBtn, nullptr), true);
    Close();
}

} // namespace Norvellan::Game
