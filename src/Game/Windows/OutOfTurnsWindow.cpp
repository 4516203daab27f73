/*
 * Keeps the player's decision apart from the window showing it. Continue and Close report through
 * Decide; CloseAsSoonAsPossible drops the callback and closes the window itself.
 */
#include "Game/Windows/OutOfTurnsWindow.h"

#include "Game/Windows/PlaceholderWindow.h"
#include "Game/Windows/WindowManager.h"

#include <utility>

namespace Norvellan::Game {

OutOfTurnsWindow::OutOfTurnsWindow(int failCount, DecisionDone onDecisionDone)
    : _failCount(failCount), _onDecisionDone(std::move(onDecisionDone))
{
}

OutOfTurnsWindow::~OutOfTurnsWindow()
{
    // The opened handler captures this, so it must not outlive the object.
    if (_window && !_window->IsDisposed())
        _window->RemoveOnOpened(this);
}

void OutOfTurnsWindow::Bind(PlaceholderWindow* window, WindowManager* manager)
{
    _window = window;
    _manager = manager;
    if (_window)
        _window->AddOnOpened(this, [this](BaseWindow*) {
            if (_closeRequested)
                CloseShownWindow();
        });
}

void OutOfTurnsWindow::Continue(std::vector<int> boughtBoostIds)
{
    Decide(std::move(boughtBoostIds));
}

void OutOfTurnsWindow::Close()
{
    Decide(std::nullopt);
}

void OutOfTurnsWindow::Decide(std::optional<std::vector<int>> boostIds)
{
    // Emptied before the call, so a second or nested decision passes nothing.
    if (DecisionDone done = std::exchange(_onDecisionDone, nullptr))
        done(std::move(boostIds));
}

void OutOfTurnsWindow::CloseAsSoonAsPossible()
{
    _onDecisionDone = nullptr;
    // Stays set after this call, so that a window still opening is closed by the handler from
    // Bind.
    _closeRequested = true;
    if (_window && _window->State() == WindowState::Open)
        CloseShownWindow();
}

void OutOfTurnsWindow::CloseShownWindow()
{
    if (!_window || _window->State() != WindowState::Open)
        return;
    if (_manager)
        _manager->Close(_window);
    else
        _window->Close();
}

} // namespace Norvellan::Game
