/*
 * Fills the sign-in notice from the locale, when there is one, and keeps the callback until
 * closing.
 */
#include "Game/Windows/OstrellaAuthorizationWindow.h"

#include <utility>

namespace Norvellan::Game {

void OstrellaAuthorizationWindow::Load(std::function<void()> callback)
{
    Bind();
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->ostrellaAuthorization.title, texts->ostrellaAuthorization.description,
                 &texts->ostrellaAuthorization.authBtn);
    _callback = std::move(callback);
}

void OstrellaAuthorizationWindow::Close()
{
    NoticeWindow::Close();
    // Emptied before it runs, so closing again from inside the callback runs nothing.
    if (std::function<void()> callback = std::exchange(_callback, nullptr))
        callback();
}

} // namespace Norvellan::Game
