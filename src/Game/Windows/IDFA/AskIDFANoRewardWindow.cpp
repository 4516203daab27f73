/*
 * Puts the tracking question without a gift: Load prepares one opening, then OK and a close
 * request both end in Ask, which goes through once per Load. The request is sent by
 * AskIDFAWindow::AskSystem, so it logs the same events as the window with gifts. Which answer came
 * back is ignored; its arrival marks the player, runs the caller's action and closes the window,
 * in that order.
 */
#include "Game/Windows/IDFA/AskIDFANoRewardWindow.h"

#include "Game/Analytics/ConsentMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Player/Player.h"
#include "Game/Windows/IDFA/AskIDFAWindow.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Scene/Object.h"

#include <utility>

namespace Norvellan::Game {

AskIDFANoRewardWindow::~AskIDFANoRewardWindow() = default;

void AskIDFANoRewardWindow::Load(std::function<void()> onClose)
{
    Bind();
    if (!_okBtn)
        _okBtn = SystemWindowParts::Find<Engine::Button>(GetTransform(), OK_BUTTON);
    SetClosedByHiderClick(true);
    _asked = false;
    _onCloseAction = std::move(onClose);
    // The second texts: the first promise a gift this window does not give.
    if (const Game::Locale::WindowsLocale* texts = Locale()) {
        SetTexts(texts->askIDFA.title2, texts->askIDFA.description2, nullptr);
        SystemWindowParts::SetLabel(_okBtn, texts->askIDFA.okBtn2);
    }
    AfterLoad();
    IDFAWindowOurMetaData opened("open", 0);
    GameAnalyticsController::LogEvent(opened);
}

void AskIDFANoRewardWindow::ReloadContent()
{
    AttachListeners();
    NoticeWindow::ReloadContent();
}

void AskIDFANoRewardWindow::AttachListeners()
{
    NoticeWindow::AttachListeners();
    if (!_okBtn)
        _okBtn = SystemWindowParts::Find<Engine::Button>(GetTransform(), OK_BUTTON);
    // Once the question is out, attaching again leaves OK without a handler, so a content reload
    // cannot revive it while the answer is pending.
    if (!_asked)
        ListenClick(_okBtn, [this] { OnClick_OkBtn(_okBtn); });
}

void AskIDFANoRewardWindow::ClearOnDestroy(bool restart)
{
    DetachListeners();
    NoticeWindow::ClearOnDestroy(restart);
}

void AskIDFANoRewardWindow::OnClick_OkBtn(Engine::Button*) { Ask("next"); }

void AskIDFANoRewardWindow::OnCloseTriggered()
{
    if (State() == WindowState::Open)
        Ask("close");
}

void AskIDFANoRewardWindow::Ask(const char* status)
{
    if (_asked)
        return;
    _asked = true;
    StopListenedClicks();
    // The answer may arrive after the window is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    AskIDFAWindow::AskSystem(status, [self = Engine::Ref<AskIDFANoRewardWindow>(this)](EAuthorizationStatus) {
        AskIDFANoRewardWindow* window = self.Get();
        if (!window)
            return;
        if (Player* player = Player::Instance())
            player->SetIDFARequested();
        if (std::function<void()> onClose = std::exchange(window->_onCloseAction, nullptr))
            onClose();
        window->Close();
    });
}

} // namespace Norvellan::Game
