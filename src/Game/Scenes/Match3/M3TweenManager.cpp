#include "Game/Scenes/Match3/M3TweenManager.h"

#include "Tween/Tweens.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
M3TweenManager* g_tweenManager = nullptr;

void ThrowIfTweensInactive(bool isActive)
{
    if (!isActive)
        throw std::logic_error("m3TweenManager is not active!");
}
} // namespace

M3TweenManager::M3TweenManager()
{
    g_tweenManager = this;
}

M3TweenManager::~M3TweenManager()
{
    Dispose();
}

M3TweenManager* M3TweenManager::Instance()
{
    return g_tweenManager;
}

void M3TweenManager::AddTween(Engine::TweenPtr tween)
{
    ThrowIfTweensInactive(_isActive);
    Remember(std::move(tween));
}

Engine::SequencePtr M3TweenManager::GetNewSequence()
{
    ThrowIfTweensInactive(_isActive);
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    Remember(sequence);
    return sequence;
}

void M3TweenManager::Remember(Engine::TweenPtr tween)
{
    // Killed tweens are forgotten before the list would grow: a round at
    // rest keeps starting tweens, and the list would grow with each.
    if (_tweens.size() == _tweens.capacity())
        std::erase_if(_tweens, [](const Engine::TweenPtr& kept) { return !kept || !kept->IsActive(); });
    _tweens.push_back(std::move(tween));
}

void M3TweenManager::Activate()
{
    if (_isActive)
        throw std::logic_error("m3TweenManager is already active!");
    _isActive = true;
}

void M3TweenManager::ClearAndDeactivate()
{
    if (!_isActive)
        throw std::logic_error("m3TweenManager is already inactive!");
    _isActive = false;
    // Moved out first: a kill callback may start another tween.
    std::vector<Engine::TweenPtr> tweens = std::move(_tweens);
    _tweens.clear();
    for (const Engine::TweenPtr& tween : tweens)
        if (tween && tween->IsActive())
            tween->Kill(false);
}

void M3TweenManager::Dispose()
{
    if (g_tweenManager == this)
        g_tweenManager = nullptr;
}

} // namespace Norvellan::Game
