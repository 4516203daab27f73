/*
 * Fills a two-button window from the current locale and hands the confirm click to GameFeedback.
 * Load may run many times: FindParts looks up and subscribes on the first call, and later calls
 * just replace the texts and the mail prefix.
 */
#include "Game/Windows/DeleteAccountWindow.h"

#include "Game/Support/GameFeedback.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Ui/Button.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

namespace Parts = SystemWindowParts;

DeleteAccountWindow::~DeleteAccountWindow() = default;

void DeleteAccountWindow::FindParts()
{
    if (_partsFound)
        return;
    _partsFound = true;
    Engine::Transform& root = GetTransform();
    _title = Parts::Find<Engine::Text>(root, "title");
    _description = Parts::Find<Engine::Text>(root, "description");
    _confirmButton = Parts::Find<Engine::Button>(root, CONFIRM_BUTTON);
    _cancelButton = Parts::Find<Engine::Button>(root, CANCEL_BUTTON);
    if (auto* close = Parts::Find<Engine::Button>(root, "closeButton"))
        SetCloseButton(close);
    Parts::BindClick(_confirmClick, _confirmButton, [this] {
        // The prefix is read at the click, not when subscribing, so the one subscription made here
        // uses the text of the latest Load.
        GameFeedback::Open(_mailPrefix);
        Close();
    });
    Parts::BindClick(_cancelClick, _cancelButton, [this] { Close(); });
}

void DeleteAccountWindow::Load()
{
    FindParts();
    const Game::Locale::WindowsLocale* locale = Locale();
    // Without a locale the texts are a default-constructed DeleteAccount, so the rest of Load
    // needs no null checks.
    const Game::Locale::DeleteAccount texts = locale ? locale->deleteAccount : Game::Locale::DeleteAccount{};
    Parts::SetText(_title, texts.title);
    Parts::SetText(_description, texts.description);
    Parts::SetLabel(_confirmButton, texts.confirm);
    Parts::SetLabel(_cancelButton, texts.cancel);
    _mailPrefix = texts.mailPrefix;
}

} // namespace Norvellan::Game
