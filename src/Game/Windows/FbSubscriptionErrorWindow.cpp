/*
 * Shows a one-button notice in the language's words and runs its opener's callback once the notice
 * has begun to close; the callback is emptied before it runs, so a repeated Close cannot run it
 * twice.
 */
#include "Game/Windows/FbSubscriptionErrorWindow.h"

#include <utility>

namespace Norvellan::Game {

void FbSubscriptionErrorWindow::Load(std::function<void()> callback)
{
    Bind();
    if (const Game::Locale::WindowsLocale* texts = Locale())
        SetTexts(texts->fbSubscriptionError.title, texts->fbSubscriptionError.description,
                 &texts->fbSubscriptionError.okBtn);
    _callback = std::move(callback);
}

void FbSubscriptionErrorWindow::Close()
{
    NoticeWindow::Close();
    if (std::function<void()> callback = std::exchange(_callback, nullptr))
        callback();
}

} // namespace Norvellan::Game
