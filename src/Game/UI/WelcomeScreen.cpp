#include "Game/UI/WelcomeScreen.h"

#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

WelcomeScreen*& CurrentWelcomeScreen()
{
    static WelcomeScreen* instance = nullptr;
    return instance;
}

} // namespace

void WelcomeScreen::Progressbar::Show(float progress, std::optional<std::string> text)
{
    _progress = progress;
    _text = std::move(text);
}

void WelcomeScreen::Progressbar::CompleteFillAnimation()
{
    _animating = false;
    auto waiting = std::exchange(_waiting, {});
    for (auto& onDone : waiting)
        if (onDone)
            onDone();
}

void WelcomeScreen::Progressbar::WaitTillAnimationComplete(std::function<void()> onDone)
{
    if (!_animating) {
        if (onDone)
            onDone();
        return;
    }
    _waiting.push_back(std::move(onDone));
}

WelcomeScreen::WelcomeScreen()
{
    if (CurrentWelcomeScreen())
        throw std::logic_error("There must be only one WelcomeScreen!");
    CurrentWelcomeScreen() = this;
}

WelcomeScreen::~WelcomeScreen()
{
    if (CurrentWelcomeScreen() == this)
        CurrentWelcomeScreen() = nullptr;
}

WelcomeScreen* WelcomeScreen::Instance() { return CurrentWelcomeScreen(); }

void WelcomeScreen::EnableSpecialProgress(std::shared_ptr<IProgressProvider> provider)
{
    _progressProvider = std::move(provider);
    _specialProgressMode = true;
    UpdateProgressBar();
}

void WelcomeScreen::DisableSpecialProgress()
{
    _progressProvider.reset();
    _specialProgressMode = false;
    UpdateProgressBar();
}

void WelcomeScreen::UpdateProgressBar()
{
    if (!_progressProvider) {
        progressbar.Show(0.0f, std::nullopt);
        return;
    }
    const float progress = _progressProvider->GetCurrentProgressForWelcomeScreen();
    progressbar.Show(progress, _progressProvider->GetCurrentProgressTextForWelcomeScreen(progress));
}

} // namespace Norvellan::Game
