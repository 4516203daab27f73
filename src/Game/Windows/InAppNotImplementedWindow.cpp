/*
 * Fills the window from the locale, if one is available, and stores onClose for the close without
 * running it here.
 */
#include "Game/Windows/InAppNotImplementedWindow.h"

#include <utility>

namespace Norvellan::Game {

void InAppNotImplementedWindow::Load(std::function<void()> onClose)
{
    Bind();
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->inAppNotImplemented.title, texts->inAppNotImplemented.description, nullptr);
    _onClose = std::move(onClose);
}

} // namespace Norvellan::Game
