#pragma once

#include "Scene/Component.h"
#include "Tween/Tweener.h"

#include "Core/Vector.h"

namespace Engine {
class CanvasGroup;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class UiTransition;

// The characters and panels of the live events' windows. Each part moves in
// 0.5 s between a start point (off screen or hidden) and a finish point (in
// place) placed in the window's layout, going to the point's world position
// at the time the move starts. The window calls Prepare when it loads (where
// there is one), Show from its show animation and Hide from its hide
// animation, and does not wait for these tweens.
namespace EventWindowTransition {
constexpr float MOVE_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 0.5f;
} // namespace EventWindowTransition

// A window transition bound to its window's parts.
template <typename TParts>
class EventWindowPartsTransition : public Engine::Component {
public:
    using Parts = TParts;
    void Bind(const Parts& parts) { _parts = parts; }
    const Parts& BoundParts() const { return _parts; }

protected:
    Parts _parts;
};

struct MysteryCaseMainWindowParts {
    UiTransition* headTransition = nullptr;
    Engine::Transform* doggy = nullptr;
    Engine::Transform* doggyStart = nullptr;
    Engine::Transform* doggyFinish = nullptr;
    Engine::CanvasGroup* bubble = nullptr;
    Engine::Transform* rewardsPanel = nullptr;
    Engine::Transform* rewardsPanelStart = nullptr;
    Engine::Transform* rewardsPanelFinish = nullptr;
    Engine::Transform* progressPanel = nullptr;
    Engine::Transform* progressPanelStart = nullptr;
    Engine::Transform* progressPanelFinish = nullptr;
};

class MysteryCaseMainWindowTransition final : public EventWindowPartsTransition<MysteryCaseMainWindowParts> {
public:
    void Prepare();
    void Show();
    void Hide();
};

struct MysteryCaseBillsWindowParts {
    UiTransition* headTransition = nullptr;
    Engine::Transform* tolvin = nullptr;
    Engine::Transform* tolvinStart = nullptr;
    Engine::Transform* tolvinFinish = nullptr;
    Engine::Transform* progressPanel = nullptr;
    Engine::Transform* progressPanelStart = nullptr;
    Engine::Transform* progressPanelFinish = nullptr;
};

class MysteryCaseBillsWindowTransition final : public EventWindowPartsTransition<MysteryCaseBillsWindowParts> {
public:
    void Prepare();
    void Show();
    void Hide();
};

struct MysteryCaseDoggyWindowParts {
    UiTransition* headTransition = nullptr;
    Engine::Transform* doggy = nullptr;
    Engine::Transform* doggyStart = nullptr;
    Engine::Transform* doggyFinish = nullptr;
};

class MysteryCaseQuitWindowTransition final : public EventWindowPartsTransition<MysteryCaseDoggyWindowParts> {
public:
    void Prepare();
    void Show();
    void Hide();
};

// Keeps its running moves, so a new show or hide replaces its own kind and
// the window kills both when it is destroyed.
class MysteryCaseStartEventWindowTransition final : public EventWindowPartsTransition<MysteryCaseDoggyWindowParts> {
public:
    void Show();
    void Hide();
    void KillTweenShow();
    void KillTweenHide();
    void Dispose();

    const Engine::TweenerPtr<Engine::Vector3>& TweenShow() const { return _tweenShow; }
    const Engine::TweenerPtr<Engine::Vector3>& TweenHide() const { return _tweenHide; }

private:
    Engine::TweenerPtr<Engine::Vector3> _tweenShow;
    Engine::TweenerPtr<Engine::Vector3> _tweenHide;
};

struct WinstreakGardenWindowParts {
    UiTransition* headTransition = nullptr;
    Engine::Transform* quenna = nullptr;
    Engine::Transform* quennaStart = nullptr;
    Engine::Transform* quennaFinish = nullptr;
    // The two backgrounds: the building and the flowerbed.
    Engine::CanvasGroup* quillmereBG = nullptr;
    Engine::CanvasGroup* clumbaBG = nullptr;
    Engine::Transform* leftPanel = nullptr;
    Engine::Transform* leftPanelStart = nullptr;
    Engine::Transform* leftPanelFinish = nullptr;
    Engine::Transform* button = nullptr;
    Engine::Transform* buttonStart = nullptr;
    Engine::Transform* buttonFinish = nullptr;
};

class WinstreakGardenWindowTransition final : public EventWindowPartsTransition<WinstreakGardenWindowParts> {
public:
    void Prepare();
    void Show();
    void Hide();
};

// The tournaments' leaderboard: two characters that snap to their start
// point at every show and walk in.
class HiverLeaderboardWindowTransition final : public Engine::Component {
public:
    struct AnimObject {
        Engine::Transform* target = nullptr;
        Engine::Transform* startTransform = nullptr;
        Engine::Transform* finishTransform = nullptr;
    };
    void Bind(const AnimObject& garvo, const AnimObject& dog)
    {
        _garvo = garvo;
        _dog = dog;
    }
    const AnimObject& Garvo() const { return _garvo; }
    const AnimObject& Dog() const { return _dog; }

    void Show();
    void Hide();

private:
    AnimObject _garvo;
    AnimObject _dog;
};

} // namespace Norvellan::Game
