/*
 * Binds the window, then fills header, text and button label if a locale is available.
 */
#include "Game/Windows/InAppResultWindow.h"

namespace Norvellan::Game {

void InAppResultWindow::Load()
{
    Bind();
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->bank_canceled.header, texts->bank_canceled.text, &texts->bank_canceled.button);
}

} // namespace Norvellan::Game
