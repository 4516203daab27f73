/*
 * Asks for an answer to the policy and sends both answers through ActAndClose. Load finds the
 * parts, writes the locale's texts, stores the callbacks and then hooks the buttons. Accept marks
 * the player and runs the accept action, while cancel, which the close trigger also leads to,
 * passes that action on to the alert window.
 */
#include "Game/Windows/PrivacyPolicyWindow.h"

#include "Game/Platform/PrivacyPolicyPage.h"
#include "Game/Player/Player.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/SystemWindowParts.h"

#include <utility>

namespace Norvellan::Game {

PrivacyPolicyWindow::~PrivacyPolicyWindow() = default;

// Both Load and AttachListeners call this, and the flag lets either come first without a second
// search.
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
    // Without a locale the parts keep the words they already show.
    if (const Game::Locale::WindowsLocale* texts = Locale()) {
        // The locale gives it no title: the template's picture heads it.
        SetTexts(TitleText(), texts->privacyPolicy.description, nullptr);
        SystemWindowParts::SetLabel(_privacyButton, texts->privacyPolicy.privacyButtonLabel);
        SystemWindowParts::SetLabel(_acceptButton, texts->privacyPolicy.acceptLabel);
        SystemWindowParts::SetLabel(_cancelButton, texts->privacyPolicy.cancelLabel);
    }
    _onClose = std::move(onClose);
    _onAcceptBtn = std::move(onAcceptBtn);
    // Comes after the callbacks are stored, so a click finds them in place.
    AttachListeners();
}

void PrivacyPolicyWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    FindParts();
    // Reading the policy is no answer, so this handler neither closes the window nor uses up the
    // accept action.
    ListenClick(_privacyButton, [] { PrivacyPolicyPage::Open(); });
    ListenClick(_acceptButton, [this] { OnAccept(); });
    ListenClick(_cancelButton, [this] { OnCancel(); });
}

void PrivacyPolicyWindow::OnCloseTriggered()
{
    // Closed by it, the window would let the player on without an answer;
    // while the window is locked (opening) the trigger does nothing.
    if (ClosedByTriggered())
        OnCancel();
}

void PrivacyPolicyWindow::OnAccept()
{
    ActAndClose([this] {
        // Comes before the action, so the answer is handed to the player first; without a player
        // the action still runs.
        if (Player* player = Player::Instance())
            player->SetPrivacyPolicyAccept();
        // Emptied before the call, so one Load gives at most one run of the action.
        if (std::function<void()> onAccept = std::exchange(_onAcceptBtn, nullptr))
            onAccept();
    });
}

void PrivacyPolicyWindow::OnCancel()
{
    ActAndClose([this] {
        // The alert brings this window back with the same accept action.
        if (GameWindowManager* windows = GameWindowManager::Instance())
            windows->OpenPrivacyPolicyAlertWindow(std::exchange(_onAcceptBtn, nullptr), true);
    });
}

} // namespace Norvellan::Game
