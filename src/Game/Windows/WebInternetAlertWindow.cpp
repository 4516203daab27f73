/*
 * Shows the web build's connection alert and its variant for a level that failed to load. Both
 * share the parts, the retry label and the closing path set up in BindWebAlert. Load sets the
 * retry count and callback before RefreshButton draws them. A press goes to the virtual
 * OnClick_OkBtn, and closing goes to the virtual OnAlertClosed, which is how the level variant
 * changes both steps without binding anything itself.
 */
#include "Game/Windows/WebInternetAlertWindow.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "Game/UI/GameUIController.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Game/Windows/WindowManager.h"

#include <utility>

namespace Norvellan::Game {

WebInternetAlertWindow::~WebInternetAlertWindow() = default;

void WebInternetAlertWindow::BindWebAlert()
{
    if (_bound)
        return;
    _bound = true;
    Engine::Transform& root = GetTransform();
    _title = SystemWindowParts::Find<Engine::Text>(root, "title");
    _subtitle = SystemWindowParts::Find<Engine::Text>(root, "subtitle");
    _okBtn = SystemWindowParts::Find<Engine::Button>(root, OK_BUTTON);
    SystemWindowParts::BindClick(_okSubscription, _okBtn, [this] {
        // A press during the hide animation must not use up a retry or act on a window that is
        // already going.
        if (!IsClosingOrClosed())
            OnClick_OkBtn();
    });
    _closedSubscription = OnClosed.Subscribe([this](BaseWindow*) { OnAlertClosed(); });
}

void WebInternetAlertWindow::OnAlertClosed()
{
    // The callback leaves the member before it runs, so it cannot run twice and may store a new
    // one.
    if (std::function<void()> callback = std::exchange(_callback, nullptr))
        callback();
}

void WebInternetAlertWindow::Load(std::function<void()> callback)
{
    BindWebAlert();
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    _currentRetryCount = RETRY_LIMIT;
    _callback = std::move(callback);
    RefreshButton();
}

void WebInternetAlertWindow::RefreshButton()
{
    BindWebAlert();
    const Game::Locale::WindowsLocale* texts = Locale();
    const Game::Locale::WebInternetAlert alert = texts ? texts->webInternetAlert : Game::Locale::WebInternetAlert{};
    SystemWindowParts::SetText(_title, alert.title);
    SystemWindowParts::SetText(_subtitle, alert.subtitle);
    // With "Retry" as the word and 3 retries left, the label is "Retry(3)"; at 0 it is the OK text
    // without a number.
    SystemWindowParts::SetLabel(_okBtn, _currentRetryCount > 0
                                            ? alert.retryBtn + "(" + std::to_string(_currentRetryCount) + ")"
                                            : alert.okBtn);
}

void WebInternetAlertWindow::OnClick_OkBtn()
{
    if (!ShowAfterClose) {
        Close();
        return;
    }
    // Back online, the game goes on: the alert closes however many retries
    // were used, and close-all works again.
    if (Core::InternetChecker::IsConnectionAvailable()) {
        WindowManager::hasBlockedWindow = false;
        Close();
        return;
    }
    // Offline presses take the count from 3 to 2, 1 and 0, and it stops there. The window stays
    // open throughout, and RefreshButton shows the new number.
    if (_currentRetryCount > 0)
        --_currentRetryCount;
    RefreshButton();
}

Engine::Button* WebInternetAlertWindow::OkButton()
{
    BindWebAlert();
    return _okBtn;
}

std::string WebInternetAlertWindow::OkText()
{
    return SystemWindowParts::TextOf(SystemWindowParts::LabelOf(OkButton()));
}

void WebLevelAlertWindow::Load(std::function<void()> okClick, int currentRetryCount)
{
    BindWebAlert();
    SetClosedByHiderClick(false);
    SetClosedByTriggered(false);
    // The count comes from the caller and no press here lowers it. It must be set before
    // RefreshButton, which builds the label from it.
    SetRetries(currentRetryCount);
    _callback = std::move(okClick);
    RefreshButton();
}

void WebLevelAlertWindow::OnClick_OkBtn()
{
    if (RetriesLeft() <= 0) {
        // Dropping the callback first means that a closing with no retries left fetches nothing.
        // With 2 left, this block is skipped, the window closes and the callback runs.
        _callback = nullptr;
        RefreshButton();
    }
    if (RetriesLeft() > 0 || !ShowAfterClose)
        Close();
}

void WebLevelAlertWindow::OnAlertClosed()
{
    // The caller imports the level again and switches the event system back
    // on; without a callback nothing would switch it on.
    if (GameUIController* ui = GameUIController::Instance(); ui && _callback)
        ui->DisableEventSystem();
    // Must come last: the base empties _callback, and the check above needs to see whether one is
    // there.
    WebInternetAlertWindow::OnAlertClosed();
}

} // namespace Norvellan::Game
